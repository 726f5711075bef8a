// MAPISP.EXE as scripts and people run it: a user made by MAKEUSER, a scripted test transport in the
// profile, and MAPIDUMP to see what the store holds afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "child_process.h"
#include "mapi_early.h"

namespace {

// Gives each test a program directory of its own, so that tests share no CORVAN.INI, store or
// mailbox. SetUp fills it and sets the paths that Key, Mail, Run and ReadLog work on, so those
// helpers are of use only after it.
class MapispTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    // The process id and the test name keep directories apart when several runs go on at once, for
    // example mapisp_4711_FetchesTheScriptedMailboxIntoTheStore under the temp directory.
    program_ = std::string(temp) + "mapisp_" + std::to_string(GetCurrentProcessId()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + "\\";
    CreateDirectoryA(program_.c_str(), nullptr);
    for (const char* file : {"MAPI.DLL", "CVSTORE.DLL", "SKELETON.PRF", "MAKEUSER.EXE", "MAPIDUMP.EXE", "MAPISP.EXE"})
      ASSERT_TRUE(CopyFileA((std::string(CORVAN_BIN_DIR) + "/" + file).c_str(), (program_ + file).c_str(), FALSE)) << file;
    // The two test libraries are named without a directory, so they are taken from the current
    // directory, while the files above come from CORVAN_BIN_DIR.
    for (const char* file : {"TESTXP.dll", "TESTBOOK.dll"})
      ASSERT_TRUE(CopyFileA(file, (program_ + file).c_str(), FALSE)) << file;
    DWORD code;
    // The user has to be made before the Key calls below, which add the transport and the address
    // book to that user's profile.
    RunProgram("\"" + program_ + "MAKEUSER.EXE\" anne \"" + program_ + "anne\"", code);
    ASSERT_EQ(code, 0u);
    profile_ = program_ + "anne\\user.prf";
    mailbox_ = program_ + "mailbox";
    outbox_ = program_ + "outbox";
    CreateDirectoryA(mailbox_.c_str(), nullptr);
    CreateDirectoryA(outbox_.c_str(), nullptr);
    Key("Transports", "NumberOfTransports", "1");
    Key("Transports", "Transport1", "TestTransport");
    Key("TestTransport", "DLLName", "TESTXP.DLL");
    Key("TestTransport", "Mailbox", mailbox_);
    Key("TestTransport", "Outbox", outbox_);
    Key("TestTransport", "Log", program_ + "transport.log");
    Key("AddressBooks", "NumberOfAddressBooks", "1");
    Key("AddressBooks", "AddressBook1", "TestBook");
    Key("TestBook", "DLLName", "TESTBOOK.DLL");
    Key("TestBook", "Entries", "Ann Smith|ann@one.example");
  }
  // gtest calls this after a failed SetUp as well, so a half-filled directory is removed too.
  void TearDown() override { system(("cmd /c rmdir /s /q \"" + program_ + "\"").c_str()); }

  void Key(const char* section, const char* key, const std::string& value) {
    WritePrivateProfileStringA(section, key, value.c_str(), profile_.c_str());
  }
  void Mail(const char* file, const char* text) {
    // Binary mode keeps each "\r\n" as it stands; text mode would write "\r\r\n".
    std::ofstream(mailbox_ + "\\" + file, std::ios::binary) << text;
  }
  std::string Run(const std::string& program, const std::string& arguments, DWORD& code) {
    // The quotes keep the program path in one piece when the temp directory has spaces in its
    // name.
    return RunProgram("\"" + program_ + program + "\" " + arguments, code);
  }
  std::string ReadLog() {
    // A log that was never written reads as an empty string, so a search in it fails and the test
    // with it.
    std::ifstream in(program_ + "transport.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string program_, profile_, mailbox_, outbox_;
};

TEST_F(MapispTest, FetchesTheScriptedMailboxIntoTheStore) {
  Mail("1.msg", "First message\r\nHello there.\r\n");
  Mail("2.msg", "Second message\r\nAnd again.\r\n");
  // Lower case on purpose: the log must show the name as the address book entry spells it, "Ann
  // Smith".
  Key("TestTransport", "Resolve", "ann smith");
  // No check expects 99, so a Run that left the code unset could not pass for a success.
  DWORD code = 99;
  std::string out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 0u) << out;
  EXPECT_NE(out.find("received via TestTransport: \"First message\""), std::string::npos) << out;
  EXPECT_NE(out.find("received via TestTransport: \"Second message\""), std::string::npos) << out;
  EXPECT_NE(out.find("MAPISP: 2 received, 0 sent, 0 failed"), std::string::npos) << out;
  EXPECT_NE(ReadLog().find("resolved ann smith as Ann Smith"), std::string::npos) << ReadLog();

  std::string dump = Run("MAPIDUMP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 0u);
  EXPECT_NE(dump.find("First message"), std::string::npos) << dump;
  EXPECT_NE(dump.find("And again."), std::string::npos) << dump;
  EXPECT_NE(dump.find("0E060040"), std::string::npos) << dump;   // PR_MESSAGE_DELIVERY_TIME
}

// The test queues a message itself through MAPI, then runs MAPISP three times: the transport
// refuses it (exit code 1), then takes it (0 and "sent"), then finds nothing to send. The second
// run proves that the refused message stayed queued.
TEST_F(MapispTest, AFailedSubmissionFailsTheRunAndStaysQueued) {
  Key("TestTransport", "FailSubmissions", "1");
  HMODULE mapi = LoadLibraryA((program_ + "MAPI.DLL").c_str());
  ASSERT_NE(mapi, nullptr);
  auto logon = reinterpret_cast<LPMAPILOGONA>(GetProcAddress(mapi, "MAPILogonA"));
  auto free = reinterpret_cast<LPFREEBUFFER>(GetProcAddress(mapi, "MAPIFreeBuffer"));
  LPMAPISESSION session = nullptr;
  ASSERT_EQ(logon(0, const_cast<LPSTR>("anne"), const_cast<LPSTR>(""), MAPI_EXTENDED, 0, &session), 0u);
  LPMAPITABLE table = nullptr;
  ASSERT_EQ(session->GetMsgStoresTable(0, &table), S_OK);
  LPSRowSet rows = nullptr;
  ASSERT_EQ(table->QueryRows(1, 0, &rows), S_OK);
  table->Release();
  SPropValue* id = nullptr;
  // The columns are searched by tag, so the test does not depend on their order in the row.
  for (ULONG v = 0; v < rows->aRow[0].cValues; ++v)
    if (rows->aRow[0].lpProps[v].ulPropTag == PR_STORE_TABLE_ENTRYID) id = &rows->aRow[0].lpProps[v];
  ASSERT_NE(id, nullptr);
  LPMDB store = nullptr;
  ASSERT_EQ(session->OpenMsgStore(0, 0, id->Value.bin.cb, reinterpret_cast<LPENTRYID>(id->Value.bin.lpb), nullptr,
                                  MDB_WRITE, &store),
            S_OK);
  // The property array and the row set are separate blocks and are freed one by one. This has to
  // wait until OpenMsgStore has returned, because id points into the array.
  free(rows->aRow[0].lpProps);
  free(rows);
  ULONG type = 0;
  LPUNKNOWN root = nullptr;
  ASSERT_EQ(store->OpenEntry(0, nullptr, nullptr, MAPI_MODIFY, &type, &root), S_OK);
  LPMESSAGE message = nullptr;
  ASSERT_EQ(static_cast<LPMAPIFOLDER>(root)->CreateMessage(nullptr, 0, &message), S_OK);
  SPropValue subject = {};
  subject.ulPropTag = PR_SUBJECT;
  subject.Value.lpszA = const_cast<LPSTR>("Outgoing");
  ASSERT_EQ(message->SetProps(1, &subject, nullptr), S_OK);
  ASSERT_EQ(message->SubmitMessage(0), S_OK);
  // The objects are released from the inside out and the session is logged off before MAPI.DLL is
  // unloaded, since their code must still be loaded for these calls. MAPISP then opens the store
  // with no other session on it.
  message->Release();
  root->Release();
  store->Release();
  session->Logoff(0, 0, 0);
  session->Release();
  FreeLibrary(mapi);

  DWORD code = 99;
  std::string out = Run("MAPISP.EXE", "\"" + profile_ + "\" /polls 1", code);
  EXPECT_EQ(code, 1u) << out;
  EXPECT_NE(out.find("send failed via TestTransport: \"Outgoing\""), std::string::npos) << out;
  EXPECT_NE(out.find("MAPISP: 0 received, 0 sent, 1 failed"), std::string::npos) << out;
  Key("TestTransport", "FailSubmissions", "0");
  out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);   // the transport takes it this time
  EXPECT_EQ(code, 0u) << out;
  EXPECT_NE(out.find("sent via TestTransport: \"Outgoing\""), std::string::npos) << out;
  out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);   // and it has left the queue
  EXPECT_NE(out.find("MAPISP: 0 received, 0 sent, 0 failed"), std::string::npos) << out;
}

// Exit code 2 means a command line that cannot be read, here no profile or a poll count that is no
// number; 1 means a run that failed after that.
TEST_F(MapispTest, AWrongCommandLineOrProfileIsRefused) {
  DWORD code = 99;
  Run("MAPISP.EXE", "", code);
  EXPECT_EQ(code, 2u);
  Run("MAPISP.EXE", "\"" + profile_ + "\" /polls x", code);
  EXPECT_EQ(code, 2u);
  // MAPISP finds the login by comparing profile paths, so a file that belongs to no user ends
  // before any logon.
  std::string out = Run("MAPISP.EXE", "\"" + program_ + "nobody.prf\"", code);
  EXPECT_EQ(code, 1u);
  EXPECT_NE(out.find("no user"), std::string::npos) << out;
  // The profile is a valid one again, so this run gets past the login search and must name the
  // library it cannot load.
  Key("TestTransport", "DLLName", "MISSING.DLL");
  out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 1u);
  EXPECT_NE(out.find("MISSING.DLL"), std::string::npos) << out;
}

}  // namespace
