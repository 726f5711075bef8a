// The transport under the stand-in's spooler: a user made by MAKEUSER whose profile names XPORT with a
// reception module that fetches through TCPLINK from a server of the test's own, MAPISP.EXE driving it, and
// MAPIDUMP.EXE showing what reached the store.
#include <winsock2.h>  // before any windows.h

#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "loopback_server.h"
#include "transport_harness.h"

namespace {

class SpoolerRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    program_ = std::string(temp) + "xportrun" + std::to_string(GetCurrentProcessId()) + "_" +
               std::to_string(GetTickCount64()) + "\\";
    CreateDirectoryA(program_.c_str(), nullptr);
    for (const char* file : {"MAPI.DLL", "CVSTORE.DLL", "BOOK.DLL", "SKELETON.PRF", "MAKEUSER.EXE", "MAPIDUMP.EXE",
                             "MAPISP.EXE", "XPORT.DLL", "TCPLINK.DLL"})
      ASSERT_TRUE(CopyFileA((BinDirectory() + file).c_str(), (program_ + file).c_str(), FALSE)) << file;
    for (const char* file : {"TESTRECV.DLL", "TESTMOD.DLL"})
      ASSERT_TRUE(CopyFileA((TestsDirectory() + file).c_str(), (program_ + file).c_str(), FALSE)) << file;
    DWORD code = 99;
    std::string out = Run("MAKEUSER.EXE", "anne \"" + program_ + "anne\"", code);
    ASSERT_EQ(code, 0u) << out;
    profile_ = program_ + "anne\\user.prf";
  }
  void TearDown() override { system(("cmd /c rmdir /s /q \"" + program_ + "\"").c_str()); }

  // The transport section, its reception module fetching from `port` on the loopback address.
  void NameTheTransport(unsigned short port) const {
    Key("Transports", "NumberOfTransports", "1");
    Key("Transports", "Transport1", "Internet");
    Key("Internet", "DLLName", "XPORT.DLL");
    Key("Internet", "HostName", "127.0.0.1");
    Key("Internet", "CurrentRecv", "Fetch");
    Key("Internet", "CurrentSend", "Hand");
    Key("Internet", "CurrentNet", "Net");
    Key("Fetch", "DLLName", "TESTRECV.DLL");
    Key("Fetch", "Port", std::to_string(port));
    Key("Hand", "DLLName", "TESTMOD.DLL");
    Key("Net", "DLLName", "TCPLINK.DLL");
  }
  void Key(const char* section, const char* key, const std::string& value) const {
    WritePrivateProfileStringA(section, key, value.c_str(), profile_.c_str());
  }
  std::string Run(const std::string& program, const std::string& arguments, DWORD& code) const {
    return RunProgram("\"" + program_ + program + "\" " + arguments, code);
  }
  // MAPISP.EXE on the user's profile; its output.
  std::string Spool(const std::string& options, DWORD expectedCode) const {
    DWORD code = 99;
    std::string out = Run("MAPISP.EXE", "\"" + profile_ + "\" " + options, code);
    EXPECT_EQ(code, expectedCode) << out;
    return out;
  }
  // What MAPIDUMP.EXE shows of the user's store.
  std::string Dump() const {
    DWORD code = 99;
    std::string dump = Run("MAPIDUMP.EXE", "\"" + profile_ + "\"", code);
    EXPECT_EQ(code, 0u) << dump;
    return dump;
  }

  std::string program_, profile_;
};

TEST_F(SpoolerRunTest, TheSpoolerFetchesThroughTheTransportIntoTheStore) {
  LoopbackServer server;
  server.Expect(7)
      .Send("2\r\n")  // COUNT
      .Expect(6)
      .Send("First message\r\nHello there.\r\n.\r\n")  // NEXT
      .Expect(6)
      .Send("Second message\r\nAnd again,\r\nover two lines.\r\n.\r\n")
      .Expect(7)
      .Send("0\r\n")  // COUNT: nothing more
      .Expect(6)
      .CloseConnection();  // QUIT
  server.Start();
  NameTheTransport(server.port());

  std::string out = Spool("", 0);
  EXPECT_NE(out.find("received via Internet: \"First message\""), std::string::npos) << out;
  EXPECT_NE(out.find("received via Internet: \"Second message\""), std::string::npos) << out;
  EXPECT_NE(out.find("MAPISP: 2 received, 0 sent, 0 failed"), std::string::npos) << out;
  // Polled, fetched both, polled again, and logged off.
  EXPECT_EQ(server.Received(), "COUNT\r\nNEXT\r\nNEXT\r\nCOUNT\r\nQUIT\r\n");

  std::string dump = Dump();
  EXPECT_NE(dump.find("Hello there."), std::string::npos) << dump;
  EXPECT_NE(dump.find("over two lines."), std::string::npos) << dump;
  EXPECT_NE(dump.find("0E060040"), std::string::npos) << dump;  // PR_MESSAGE_DELIVERY_TIME
}

TEST_F(SpoolerRunTest, ADownloadTheServerBreaksOffLeavesNothingInTheStore) {
  LoopbackServer server;
  server.Expect(7).Send("1\r\n").Expect(6).Send("Broken message\r\nThe first line\r\n").CloseConnection();
  server.Start();
  NameTheTransport(server.port());

  std::string out = Spool("/polls 1", 1);
  // The spooler has no user: it prints the network library's box and goes on.
  EXPECT_NE(out.find("Mail Corvan Transport Module Error 506: ENETRESET: Network dropped connection or reset"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("receive failed via Internet"), std::string::npos) << out;
  EXPECT_NE(out.find("MAPISP: 0 received, 0 sent, 1 failed"), std::string::npos) << out;
  EXPECT_EQ(server.Received(), "COUNT\r\nNEXT\r\n");

  std::string dump = Dump();
  EXPECT_NE(dump.find("IN-TRAY"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Broken message"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("The first line"), std::string::npos) << dump;
}

TEST_F(SpoolerRunTest, AMissingModuleFailsTheSpoolersLogonAndNamesTheTransport) {
  NameTheTransport(1);
  Key("Fetch", "DLLName", "MISSING.DLL");

  std::string out = Spool("", 1);
  EXPECT_NE(out.find("Mail Corvan Transport Module Warning 1: Unable to load the Module \"MISSING.DLL\""),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("The transport \"Internet\" (XPORT.DLL) refused the logon"), std::string::npos) << out;
}

}  // namespace
