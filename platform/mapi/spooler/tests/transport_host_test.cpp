/*
 * Runs the spooler and the transport host together with real transport libraries, configured by a
 * profile file in a temporary directory. A test writes keys and mailbox files, calls Logon, drives
 * Step directly or through the timer, and then reads the results from the fake store, the outbox
 * and the log file that the library writes. The store and the clock remain fakes, so retry times
 * pass without waiting. Module handles show whether a library is loaded, which makes the unloading
 * at logoff or after a failed logon visible.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "spool_fakes.h"
#include "spooler_loop.h"
#include "transport_host.h"

namespace {

using spooltest::TestClock;
using spooltest::TestEvents;
using spooltest::TestStore;

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the line ends as written, which the outbox check compares. A missing file
  // reads as empty.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class TransportHostTest : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // Process id, tick count and test name keep runs side by side out of each other's directories.
    dir = std::string(temp) + "xphost" + std::to_string(GetCurrentProcessId()) + "_" +
          std::to_string(GetTickCount64()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    CreateDirectoryA(dir.c_str(), nullptr);
    mailbox = dir + "\\mailbox";
    outbox = dir + "\\outbox";
    CreateDirectoryA(mailbox.c_str(), nullptr);
    CreateDirectoryA(outbox.c_str(), nullptr);
    profile = dir + "\\user.prf";
    log = dir + "\\transport.log";
    AddTransport("Transport1", "TestTransport", "TESTXP.DLL");
    // Polling on request only, so a test decides when the mailbox is read.
    Key("TestTransport", "PollTime", "0");
    events.log = &calls;
  }
  void TearDown() override {
    // The spooler goes before the host, because its unload callback calls the host.
    sp.reset();
    host.reset();
    std::string command = "cmd /c rmdir /s /q \"" + dir + "\"";
    system(command.c_str());
  }

  void Key(const char* section, const char* key, const std::string& value) {
    // The profile needs its full path: a bare file name would be looked for in the Windows
    // directory.
    WritePrivateProfileStringA(section, key, value.c_str(), profile.c_str());
  }
  void AddTransport(const char* entry, const char* section, const char* dll) {
    // The count is written again with each transport, so the profile is complete after every call.
    // Transports added here share one mailbox, outbox and log.
    ++transports;
    Key("Transports", "NumberOfTransports", std::to_string(transports));
    Key("Transports", entry, section);
    Key(section, "DLLName", dll);
    Key(section, "Mailbox", mailbox);
    Key(section, "Outbox", outbox);
    Key(section, "Log", log);
  }

  SCODE Logon() {
    // The host comes first, as the spooler's unload callback reaches it through this member. Each
    // call replaces both, so a test may log on repeatedly with changed keys.
    host = std::make_unique<spoolerhost::TransportHost>();
    auto pump = [this] {
      spoolerhost::PumpWaitingMessages();
      // Runs after the waiting messages, once per yield, so a hook meant to act once must remember
      // that it has.
      if (duringYield) duringYield();
    };
    sp = std::make_unique<spooler::Spooler>(
        spooltest::FakeSetup(clock, store, events, pump, [this] { host->Unload(); }));
    spoolerhost::TransportLogonInfo info;
    info.profileFile = profile;
    info.profileName = "Anne";
    return host->LogonAll(*sp, info, error);
  }

  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(log));
    for (std::string line; std::getline(in, line);) {
      // The file is read in binary, so the carriage return of each line is still there.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  std::string dir, mailbox, outbox, profile, log;
  int transports = 0;
  TestClock clock;
  TestStore store;
  TestEvents events;
  std::vector<std::string> calls;
  std::function<void()> duringYield;
  mapiproviders::ProviderError error;
  std::unique_ptr<spoolerhost::TransportHost> host;
  std::unique_ptr<spooler::Spooler> sp;
};

TEST_F(TransportHostTest, FetchesTheMailboxAndUnloadsTheTransportAtLogoff) {
  WriteFile(mailbox + "\\1.msg", "First\r\nbody one\r\n");
  WriteFile(mailbox + "\\2.msg", "Second\r\nbody two\r\n");
  ASSERT_EQ(Logon(), S_OK) << error.message;
  EXPECT_NE(GetModuleHandleA("TESTXP.DLL"), nullptr);
  sp->RequestPoll();
  // One step fetches both files. The subject is a file's first line and the body is the rest, line
  // end included.
  sp->Step();
  ASSERT_EQ(store.delivered.size(), 2u);
  EXPECT_EQ(store.delivered[0]->String(PR_SUBJECT), "First");
  EXPECT_EQ(store.delivered[1]->String(PR_BODY), "body two\r\n");
  EXPECT_FALSE(Exists(mailbox + "\\1.msg"));
  EXPECT_TRUE(sp->Logoff());
  // Checked directly after Logoff returns true: the unloading is part of the logoff and needs no
  // further step.
  EXPECT_EQ(GetModuleHandleA("TESTXP.DLL"), nullptr);
  std::vector<std::string> expected = {"logon Anne no-dialog", "poll 2",          "notify 00000001", "start First",
                                       "start Second",         "notify 00010000", "logoff"};
  EXPECT_EQ(LogLines(), expected);
}

TEST_F(TransportHostTest, TheTimerRunsTheStepsFromTheMessageLoop) {
  WriteFile(mailbox + "\\1.msg", "By timer\r\n");
  Key("TestTransport", "PollTime", "1");  // the first timed poll comes at once
  ASSERT_EQ(Logon(), S_OK) << error.message;
  {
    spoolerhost::SpoolerTimer timer(*sp, 10);
    // The limit uses real time, as the test clock stands still. The unsigned difference stays
    // right when the tick count wraps.
    for (DWORD start = GetTickCount(); store.delivered.empty() && GetTickCount() - start < 5000;) {
      // Sleeps until a message arrives or 50 ms have passed, so the loop does not spin.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      spoolerhost::PumpWaitingMessages();
    }
  }
  ASSERT_EQ(store.delivered.size(), 1u);
  EXPECT_EQ(store.delivered[0]->String(PR_SUBJECT), "By timer");
  EXPECT_TRUE(sp->Logoff());
}

TEST_F(TransportHostTest, AFailedSubmissionIsSentAfterTheRetryTime) {
  // The library refuses the first submission and takes the second, so one message shows both the
  // failure and the retry.
  Key("TestTransport", "FailSubmissions", "1");
  ASSERT_EQ(Logon(), S_OK) << error.message;
  store.Submit("out1")->SetString(PR_SUBJECT, "Hello");
  sp->Step();
  EXPECT_EQ(events.sendFailed, 1);
  EXPECT_FALSE(Exists(outbox + "\\1.sent"));
  // Moves the fake clock past the retry time; the next step submits again without a real wait.
  clock.AdvanceSeconds(300);
  sp->Step();
  EXPECT_EQ(events.sent, 1);
  EXPECT_EQ(ReadFile(outbox + "\\1.sent"), "Hello\r\n");
  EXPECT_TRUE(store.queue.empty());
}

TEST_F(TransportHostTest, LogoffDuringAYieldingReceptionWaitsForItAndKeepsTheMessageWaiting) {
  Key("TestTransport", "YieldsPerMessage", "3");
  WriteFile(mailbox + "\\1.msg", "First\r\n");
  ASSERT_EQ(Logon(), S_OK) << error.message;
  bool asked = false;
  duringYield = [&] {
    // The library yields several times per message, and the logoff is to be asked for only once.
    if (asked) return;
    asked = true;
    EXPECT_FALSE(sp->Logoff());
  };
  sp->RequestPoll();
  sp->Step();
  EXPECT_TRUE(sp->LoggedOff());
  EXPECT_EQ(GetModuleHandleA("TESTXP.DLL"), nullptr);
  EXPECT_TRUE(store.delivered.empty());
  EXPECT_EQ(store.discarded.size(), 1u);
  // A stopped reception must not lose mail: the new message is discarded, but the file stays for
  // the next logon.
  EXPECT_TRUE(Exists(mailbox + "\\1.msg"));
  std::vector<std::string> lines = LogLines();
  // Guards the index below, which would wrap for a log of fewer than two lines.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "start cancelled");
  EXPECT_EQ(lines.back(), "logoff");
}

TEST_F(TransportHostTest, ALibraryThatCannotServeFailsTheLogonAndNamesIt) {
  struct Case {
    const char* dll;
    bool withMailbox;
    SCODE status;
    const char* named;
  };
  // The failures come at different stages: no such library, one without transport support, an
  // unsuitable version, a name with a path, and a library that loads but whose logon fails for
  // want of a mailbox.
  const Case cases[] = {
      {"NOPE.DLL", true, MAPI_E_NOT_FOUND, "NOPE.DLL"},
      {"TESTNOXP.DLL", true, MAPI_E_NO_SUPPORT, "TESTNOXP.DLL"},
      {"TESTXPOLD.DLL", true, MAPI_E_VERSION, "TESTXPOLD.DLL"},
      {"..\\bin\\TESTXP.DLL", true, MAPI_E_INVALID_PARAMETER, "..\\bin\\TESTXP.DLL"},
      {"TESTXP.DLL", false, MAPI_E_LOGON_FAILED, "TESTXP.DLL"},
  };
  for (const Case& c : cases) {
    Key("TestTransport", "DLLName", c.dll);
    Key("TestTransport", "Mailbox", c.withMailbox ? mailbox : "");
    // Cleared so that a name left by the previous case cannot satisfy the check.
    error = {};
    EXPECT_EQ(Logon(), c.status) << c.dll;
    EXPECT_NE(error.message.find(c.named), std::string::npos) << error.message;
    // A failed logon must leave no library loaded, whichever stage it reached.
    EXPECT_EQ(GetModuleHandleA("TESTXP.DLL"), nullptr) << c.dll;
    EXPECT_EQ(GetModuleHandleA("TESTXPOLD.DLL"), nullptr) << c.dll;
    EXPECT_EQ(GetModuleHandleA("TESTNOXP.DLL"), nullptr) << c.dll;
  }
}

TEST_F(TransportHostTest, ASecondTransportThatFailsLogsTheFirstOffAgain) {
  // The first transport is logged on by the time this one fails, so the host has to undo that
  // logon, and the status returned is that of the second.
  AddTransport("Transport2", "Broken", "TESTNOXP.DLL");
  EXPECT_EQ(Logon(), MAPI_E_NO_SUPPORT);
  EXPECT_TRUE(sp->LoggedOff());
  EXPECT_EQ(GetModuleHandleA("TESTXP.DLL"), nullptr);
  // The first transport's log shows its logon followed directly by its logoff, with no poll
  // between them.
  std::vector<std::string> expected = {"logon Anne no-dialog", "logoff"};
  EXPECT_EQ(LogLines(), expected);
}

}  // namespace
