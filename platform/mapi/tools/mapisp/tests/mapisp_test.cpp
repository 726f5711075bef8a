// MAPISP.EXE as scripts and people run it: a user made by MAKEUSER, a scripted test transport in the
// profile, and MAPIDUMP to see what the store holds afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "mapi_early.h"
#include "user_fixture.h"

namespace {

using MapispTest = UserFixture;

// Two mails go in, and each is checked twice: in MAPISP's own output and, through MAPIDUMP, in the
// store. The dump is searched for one subject and one body, so both parts are known to be kept.
TEST_F(MapispTest, FetchesTheScriptedMailboxIntoTheStore) {
  Mail("1.msg", "First message\r\nHello there.\r\n");
  Mail("2.msg", "Second message\r\nAnd again.\r\n");
  Key("TestTransport", "Resolve", "ann smith");
  DWORD code = 99;
  std::string out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 0u) << out;
  EXPECT_NE(out.find("received via TestTransport: \"First message\""), std::string::npos) << out;
  EXPECT_NE(out.find("received via TestTransport: \"Second message\""), std::string::npos) << out;
  EXPECT_NE(out.find("MAPISP: 2 received, 0 sent, 0 failed"), std::string::npos) << out;
  std::string log = ReadLog();
  EXPECT_NE(log.find("resolved ann smith as Ann Smith"), std::string::npos) << log;
  // The first and the last hit are at the same place unless the line is in the log twice, which a
  // second spooler logging on would cause.
  EXPECT_EQ(log.find("logon anne"), log.rfind("logon anne")) << "one spooler only: " << log;

  std::string dump = Run("MAPIDUMP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 0u);
  EXPECT_NE(dump.find("First message"), std::string::npos) << dump;
  EXPECT_NE(dump.find("And again."), std::string::npos) << dump;
  EXPECT_NE(dump.find("0E060040"), std::string::npos) << dump;  // PR_MESSAGE_DELIVERY_TIME
}

// One message goes through three runs: refused (exit code 1), taken once FailSubmissions is 0, and
// gone from the queue in the last. That the second run can send it shows that the refusal did not
// drop it.
TEST_F(MapispTest, AFailedSubmissionFailsTheRunAndStaysQueued) {
  Key("TestTransport", "FailSubmissions", "1");
  LPMAPISESSION session = nullptr;
  LPMDB store = nullptr;
  // Without a spooler in this session the message is still waiting when MAPISP starts. The macro
  // is needed because a failed ASSERT inside the helper leaves only the helper, and the test would
  // go on with null pointers.
  ASSERT_NO_FATAL_FAILURE(LogonWithStore(MAPI_EXTENDED | MAPI_LOGON_NO_SPOOLER, session, store));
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
  // All references are given back and the session is logged off before MAPISP opens the same store
  // in its own process.
  message->Release();
  root->Release();
  store->Release();
  session->Logoff(0, 0, 0);
  session->Release();

  DWORD code = 99;
  std::string out = Run("MAPISP.EXE", "\"" + profile_ + "\" /polls 1", code);
  EXPECT_EQ(code, 1u) << out;
  EXPECT_NE(out.find("send failed via TestTransport: \"Outgoing\""), std::string::npos) << out;
  EXPECT_NE(out.find("MAPISP: 0 received, 0 sent, 1 failed"), std::string::npos) << out;
  Key("TestTransport", "FailSubmissions", "0");
  out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);  // the transport takes it this time
  EXPECT_EQ(code, 0u) << out;
  EXPECT_NE(out.find("sent via TestTransport: \"Outgoing\""), std::string::npos) << out;
  out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);  // and it has left the queue
  EXPECT_NE(out.find("MAPISP: 0 received, 0 sent, 0 failed"), std::string::npos) << out;
}

// A damaged store: the run prints the report, fetches into the store written again, and fails; MAPIDUMP names
// the damage too, until the kept file is removed.
TEST_F(MapispTest, ADamagedStoreIsReportedAndFailsTheRun) {
  Mail("1.msg", "First message\r\nHello there.\r\n");
  DWORD code = 99;
  std::string out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);
  // Fatal, because the rest of the test needs a store file that a good run has written.
  ASSERT_EQ(code, 0u) << out;
  std::string data = program_ + "anne\\STORE\\STORE.DAT";
  {
    // Overwrites a single byte 200 bytes before the end, so a file of 1000 bytes changes at offset
    // 800 and keeps its length. The block closes the stream, which puts the byte on disk before
    // the next program opens the file.
    std::fstream file(data, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-200, std::ios::end);
    file.put('\x7F');
  }
  out = Run("MAPIDUMP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 1u);
  EXPECT_NE(out.find("MAPIDUMP: The message store file"), std::string::npos) << out;
  // A mail that arrives after the damage shows that the store written again can take messages.
  Mail("2.msg", "Second message\r\nAnd again.\r\n");
  out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 1u) << out;
  EXPECT_NE(out.find("MAPISP: The message store was damaged"), std::string::npos) << out;
  EXPECT_NE(out.find("STORE.BAD"), std::string::npos) << out;
  // Nothing failed in transport here, so exit code 1 comes from the damage alone.
  EXPECT_NE(out.find("MAPISP: 1 received, 0 sent, 0 failed; the message store is damaged"), std::string::npos) << out;
  out = Run("MAPIDUMP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 1u);
  EXPECT_NE(out.find("Second message"), std::string::npos) << out;
  // The deletion also proves that STORE.BAD was there. Both programs must return 0 again
  // afterwards, with no other repair.
  ASSERT_TRUE(DeleteFileA((program_ + "anne\\STORE\\STORE.BAD").c_str()));
  out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 0u) << out;
  out = Run("MAPIDUMP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 0u) << out;
}

// Keeps the two failure codes apart: 2 for a command line that cannot be read, 1 for a profile
// without a user or a transport whose library does not load.
TEST_F(MapispTest, AWrongCommandLineOrProfileIsRefused) {
  DWORD code = 99;
  Run("MAPISP.EXE", "", code);
  EXPECT_EQ(code, 2u);
  Run("MAPISP.EXE", "\"" + profile_ + "\" /polls x", code);
  EXPECT_EQ(code, 2u);
  std::string out = Run("MAPISP.EXE", "\"" + program_ + "nobody.prf\"", code);
  EXPECT_EQ(code, 1u);
  EXPECT_NE(out.find("no user"), std::string::npos) << out;
  // The setting is changed in the good profile, so the login is found and the failure can only
  // come from loading the transport.
  Key("TestTransport", "DLLName", "MISSING.DLL");
  out = Run("MAPISP.EXE", "\"" + profile_ + "\"", code);
  EXPECT_EQ(code, 1u);
  EXPECT_NE(out.find("MISSING.DLL"), std::string::npos) << out;
}

}  // namespace
