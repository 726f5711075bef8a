// The spooler that a logon starts in its own process: mail arrives while the caller's message loop runs,
// a new-mail registration asks for a poll, a logoff from inside a transport's yield waits for the call,
// and a transport that cannot be loaded fails the logon and leaves nothing behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "modal.h"
#include "user_fixture.h"

namespace {

using LogonSpoolerTest = UserFixture;

LONG STDMETHODCALLTYPE CountNewMail(LPVOID context, ULONG count, LPNOTIFICATION) {
  *static_cast<int*>(context) += static_cast<int>(count);
  return 0;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(LogonSpoolerTest, MailArrivesWhileTheCallerPumpsOnceANewMailRegistrationAsksForAPoll) {
  Mail("1.msg", "First message\r\nHello.\r\n");
  Mail("2.msg", "Second message\r\nAgain.\r\n");
  LPMAPISESSION session = nullptr;
  LPMDB store = nullptr;
  ASSERT_NO_FATAL_FAILURE(LogonWithStore(MAPI_EXTENDED, session, store));
  // The transport has no poll interval: the spooler's own steps do not poll it.
  EXPECT_FALSE(PumpUntil([this] { return ReadLog().find("poll") != std::string::npos; }, 2500)) << ReadLog();

  int arrived = 0;
  LPUNKNOWN connection = nullptr;
  ASSERT_EQ(store->RegisterNotification(0, nullptr, fnevNewMail, CountNewMail, &arrived, &connection), S_OK);
  EXPECT_TRUE(PumpUntil([&arrived] { return arrived == 2; }, 10000)) << ReadLog();
  connection->Release();
  store->Release();
  session->Logoff(0, 0, 0);
  session->Release();

  std::string log = ReadLog();
  EXPECT_EQ(Count(log, "logon anne"), 1u) << log;
  EXPECT_NE(log.find("start Second message"), std::string::npos) << log;
  EXPECT_EQ(log.rfind("logoff"), log.size() - 7) << log;  // the last call
}

LPMAPISESSION leaving = nullptr;
std::string leavingLog;

// Fires from inside the transport's yield once it is receiving, as a client's window closing would.
void CALLBACK LogoffWhileReceiving(HWND, UINT, UINT_PTR id, DWORD) {
  std::ifstream in(leavingLog);
  std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!leaving || log.find("poll 1") == std::string::npos) return;
  KillTimer(nullptr, id);
  leaving->Logoff(0, 0, 0);
  leaving->Release();
  leaving = nullptr;
}

TEST_F(LogonSpoolerTest, ALogoffFromInsideAYieldingReceiveWaitsForTheCallToReturn) {
  Mail("1.msg", "Slow message\r\nTaking its time.\r\n");
  Key("TestTransport", "YieldsPerMessage", "2000000000");
  LPMDB store = nullptr;
  ASSERT_NO_FATAL_FAILURE(LogonWithStore(MAPI_EXTENDED, leaving, store));
  int arrived = 0;
  LPUNKNOWN connection = nullptr;
  ASSERT_EQ(store->RegisterNotification(0, nullptr, fnevNewMail, CountNewMail, &arrived, &connection), S_OK);
  connection->Release();  // as the client's new-mail check does
  leavingLog = program_ + "transport.log";
  SetTimer(nullptr, 0, 100, LogoffWhileReceiving);
  EXPECT_TRUE(PumpUntil([this] { return ReadLog().find("logoff") != std::string::npos; }, 10000)) << ReadLog();
  EXPECT_EQ(leaving, nullptr);

  std::string log = ReadLog();
  EXPECT_LT(log.find("start cancelled"), log.find("logoff")) << log;
  EXPECT_EQ(arrived, 0);
  EXPECT_NE(GetFileAttributesA((mailbox_ + "\\1.msg").c_str()), INVALID_FILE_ATTRIBUTES);  // still waiting
  ULONG size = 0;
  LPENTRYID folder = nullptr;
  EXPECT_EQ(store->GetReceiveFolder(nullptr, 0, &size, &folder), S_OK);  // the store outlives the session
  free_(folder);
  store->Release();
}

TEST_F(LogonSpoolerTest, ATransportThatCannotBeLoadedFailsTheLogonNamingItAndLeavesNothing) {
  Key("Transports", "NumberOfTransports", "2");
  Key("Transports", "Transport2", "Broken");
  Key("Broken", "DLLName", "MISSING.DLL");
  LoadMapi();
  for (ULONG flags : {MAPI_EXTENDED, MAPI_EXTENDED | MAPI_LOGON_UI}) {
    SCOPED_TRACE(flags);
    modal::Script script;
    if (flags & MAPI_LOGON_UI) script.Box("MISSING.DLL").Press(IDOK);
    ULONG status = 0;
    EXPECT_EQ(Logon(flags, status), nullptr);
    EXPECT_EQ(status, static_cast<ULONG>(MAPI_E_NOT_FOUND));
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(GetModuleHandleA((program_ + "TESTXP.DLL").c_str()), nullptr);
  }
  std::string log = ReadLog();
  EXPECT_EQ(Count(log, "logon anne"), 2u) << log;
  EXPECT_EQ(Count(log, "logoff"), 2u) << log;
}

}  // namespace
