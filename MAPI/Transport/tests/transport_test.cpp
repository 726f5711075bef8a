// The transport's entry points, driven as the spooler drives them, with the tests' own module.
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "modal.h"
#include "transport_harness.h"

namespace {

class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTestModule();
    profile.UseTestModules();
    FakeXPSupport::finalRoutineRuns = 0;
  }
  void TearDown() override {
    if (session) transport.spi->TransportLogoff(session, LOGOFF_HARD);
  }

  SCODE Logon(ULONG flags = 0) {
    support = std::make_unique<FakeXPSupport>(profile.path(), TestProfile::kTransportSection);
    return transport.Logon(support.get(), flags, &session, owner, &flagsBack);
  }

  // Runs `action` inside the module's next Waiting, Receive or Deliver.
  template <typename Action>
  static void During(TestModuleControl* control, Action* action) {
    control->context = action;
    control->duringWork = [](void* context) { (*static_cast<Action*>(context))(); };
  }

  const XPProviderTable& spi() const { return *transport.spi; }

  TestProfile profile;
  std::unique_ptr<FakeXPSupport> support;
  Transport transport;
  LPXPLOGON session = nullptr;
  ULONG flagsBack = 0;
  HWND owner = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x1234));
  IMessage* const message = reinterpret_cast<IMessage*>(static_cast<ULONG_PTR>(0x5678));
};

TEST(TransportInit, AWrongVersionIsRefusedButTheTableIsStillHandedOut) {
  HMODULE library = LoadLibraryA((TestsDirectory() + "XPORT.DLL").c_str());
  ASSERT_NE(library, nullptr);
  auto init = ExportAs<INITTRANSPORT*>(GetProcAddress(library, "_InitTransport"));
  ULONG version = 0;
  const XPProviderTable* table = nullptr;
  EXPECT_EQ(init(0, 0x00010001, &version, &table), MAPI_E_VERSION);
  EXPECT_EQ(version, 0x00010000u);
  ASSERT_NE(table, nullptr);
  // Still not initialised.
  EXPECT_EQ(table->DeinitTransport(0), MAPI_E_CALL_FAILED);
  LPXPLOGON session = reinterpret_cast<LPXPLOGON>(1);
  FakeXPSupport support("", "");
  ULONG flags = 0;
  SCODE status = table->TransportLogon(&support, 0, const_cast<LPSTR>("ann"), &flags, &session);
  EXPECT_TRUE(MapiFailed(status));
  EXPECT_EQ(session, nullptr);
  FreeLibrary(library);
}

TEST_F(TransportTest, LogonBuildsTheModulesAndHandsThemTheSupportObject) {
  profile.Set(TestProfile::kTransportSection, "HostName", "pc.example.org");
  ASSERT_EQ(Logon(LOGON_NO_DIALOG), S_OK);
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(flagsBack, 0x00070000u);
  EXPECT_EQ(ReceptionControl()->calls, "CIL");
  EXPECT_EQ(DeliveryControl()->calls, "CIL");
  EXPECT_EQ(ReceptionControl()->logonNoDialog, 1);
  EXPECT_EQ(ReceptionControl()->section, "TestRecv");
  EXPECT_EQ(DeliveryControl()->section, "TestSend");
  CXportSupport* xport = ReceptionControl()->support;
  ASSERT_NE(xport, nullptr);
  EXPECT_EQ(DeliveryControl()->support, xport);
  EXPECT_EQ(xport->m_hWnd, owner);
  EXPECT_EQ(xport->m_pMAPISupport, support.get());
  EXPECT_STREQ(xport->m_pszProfileFile, profile.path().c_str());
  EXPECT_STREQ(xport->m_pszNetSection, "TestNet");
  EXPECT_STREQ(xport->m_pszHostName, "pc.example.org");
  EXPECT_STREQ(xport->m_pszRealName, "ann");
  EXPECT_STREQ(xport->m_pszMailAddress, "ann");
  EXPECT_NE(xport->m_pfnConstructNetwork, nullptr);
  EXPECT_NE(xport->m_pfnFreeBuffer, nullptr);
  ASSERT_NE(xport->m_pApp, nullptr);
  EXPECT_EQ(std::string(xport->m_pApp->m_pszHelpFilePath), TestsDirectory() + "CORVAN.HLP");
  EXPECT_EQ(xport->m_pApp->DialogBkColor(), RGB(192, 192, 192));

  support->onYield = [] { return MAPI_W_CANCEL_MESSAGE; };
  EXPECT_EQ(xport->Yield(0), MAPI_W_CANCEL_MESSAGE);
}

TEST_F(TransportTest, ASessionWithoutConnectionHasNoModuleObjects) {
  ASSERT_EQ(Logon(LOGON_NO_CONNECT), S_OK);
  EXPECT_EQ(ReceptionControl()->calls, "");
  ULONG count = 9;
  EXPECT_EQ(spi().Poll(session, &count), S_OK);
  EXPECT_EQ(count, 0u);
  ULONG_PTR ref = 9;
  EXPECT_EQ(spi().StartMessage(session, 0, message, &ref), MAPI_E_CALL_FAILED);
  EXPECT_EQ(ref, 0u);
  ULONG retry = 0;
  EXPECT_EQ(spi().SubmitMessage(session, 0, message, &ref, &retry), MAPI_E_BUSY);
}

struct ModuleFailure {
  const char* name;
  void (*arrange)();
  const char* box;  // the catalogue text shown, or null
  const char* receptionCalls;
  const char* deliveryCalls;
};

TEST_F(TransportTest, AFailingModuleFailsTheLogonAndLeavesNothingBehind) {
  const ModuleFailure cases[] = {
      {"reception not built", [] { ReceptionControl()->construct = false; }, "Unable to construct Logon Object.", "0",
       ""},
      {"reception not initialised", [] { ReceptionControl()->initialiseResult = 0; },
       "Unable to initialise Logon Object.", "CIE", ""},
      {"reception logon refused", [] { ReceptionControl()->logonResult = 0; }, nullptr, "CILE", ""},
      {"delivery not built", [] { DeliveryControl()->construct = false; }, "Unable to construct Logon Object.", "CILE",
       "0"},
      {"delivery not initialised", [] { DeliveryControl()->initialiseResult = 0; },
       "Unable to initialise Logon Object.", "CILE", "CIE"},
      {"delivery logon refused", [] { DeliveryControl()->logonResult = 0; }, nullptr, "CILE", "CILE"},
  };
  for (const ModuleFailure& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTestModule();
    c.arrange();
    modal::Script script;
    if (c.box) script.Box(c.box).Press(IDOK);
    SCODE status = Logon();
    EXPECT_TRUE(MapiFailed(status));
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(ReceptionControl()->calls, c.receptionCalls);
    EXPECT_EQ(DeliveryControl()->calls, c.deliveryCalls);
    EXPECT_EQ(support->references, 1u);
  }
}

TEST_F(TransportTest, AMissingLibraryIsExplainedByTheLoadersText) {
  profile.Set("TestNet", "DLLName", "MISSING.DLL");
  modal::Script script;
  script.Box("Unable to load the Module \"MISSING.DLL\"\nFile was not found.").Press(IDOK);
  EXPECT_EQ(Logon(), MAPI_E_LOGON_FAILED);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(ReceptionControl()->calls, "");
}

TEST_F(TransportTest, ALibraryWithoutItsFactoryFailsTheLogonBeforeAnyObjectIsBuilt) {
  profile.Set("TestNet", "DLLName", "XPORT.DLL");
  modal::Script script;
  script.Box("Unable to find Constructor in Module \"XPORT.DLL\".").Press(IDOK);
  EXPECT_EQ(Logon(), MAPI_E_LOGON_FAILED);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(ReceptionControl()->calls, "");
}

TEST_F(TransportTest, PollReportsTheWaitingMessagesAndNothingOnFailure) {
  ASSERT_EQ(Logon(), S_OK);
  ULONG count = 0;
  ReceptionControl()->waitingResult = 3;
  EXPECT_EQ(spi().Poll(session, &count), S_OK);
  EXPECT_EQ(count, 3u);
  ReceptionControl()->waitingResult = -1;
  EXPECT_EQ(spi().Poll(session, &count), S_OK);
  EXPECT_EQ(count, 0u);
}

TEST_F(TransportTest, APollOrStartDuringADownloadIsTurnedAway) {
  ASSERT_EQ(Logon(), S_OK);
  ULONG nestedCount = 9;
  ULONG_PTR nestedRef = 9;
  SCODE nestedStart = S_OK;
  auto nested = [&] {
    spi().Poll(session, &nestedCount);
    nestedStart = spi().StartMessage(session, 0, message, &nestedRef);
  };
  During(ReceptionControl(), &nested);
  ReceptionControl()->workStatus = 2;
  ULONG_PTR ref = 0;
  EXPECT_EQ(spi().StartMessage(session, 0, message, &ref), 2);
  EXPECT_NE(ref, 0u);
  EXPECT_EQ(nestedCount, 0u);
  EXPECT_EQ(nestedStart, MAPI_E_BUSY);
  EXPECT_EQ(ReceptionControl()->calls, "CILR");
}

TEST_F(TransportTest, ACancelReachesExactlyTheObjectOfTheMessage) {
  ASSERT_EQ(Logon(), S_OK);
  ULONG_PTR ref = 0;
  ULONG cancel = NOTIFY_CANCEL_MESSAGE;
  auto cancelOther = [&] { spi().TransportNotify(session, &cancel, ref + 1); };
  During(ReceptionControl(), &cancelOther);
  spi().StartMessage(session, 0, message, &ref);
  EXPECT_EQ(ReceptionControl()->calls, "CILR");

  auto cancelThis = [&] { spi().TransportNotify(session, &cancel, ref); };
  During(ReceptionControl(), &cancelThis);
  spi().StartMessage(session, 0, message, &ref);
  EXPECT_EQ(ReceptionControl()->calls, "CILRRX");
  EXPECT_TRUE(ReceptionControl()->cancelledWhileWorking);
  EXPECT_EQ(DeliveryControl()->calls, "CIL");
}

TEST_F(TransportTest, SubmissionPassesTheDeliveryStatusAndRefusesASecondOne) {
  ASSERT_EQ(Logon(), S_OK);
  ULONG_PTR ref = 0;
  ULONG retry = 0;
  EXPECT_EQ(spi().SubmitMessage(session, 0, message, &ref, &retry), S_OK);
  EXPECT_NE(ref, 0u);
  EXPECT_EQ(retry, 0u);

  SCODE nested = S_OK;
  ULONG_PTR nestedRef = 7;
  auto submitAgain = [&] { nested = spi().SubmitMessage(session, 0, message, &nestedRef, &retry); };
  During(DeliveryControl(), &submitAgain);
  DeliveryControl()->workStatus = MAPI_E_NETWORK_ERROR;
  EXPECT_EQ(spi().SubmitMessage(session, 0, message, &ref, &retry), MAPI_E_NETWORK_ERROR);
  EXPECT_EQ(retry, 300u);
  EXPECT_EQ(nested, MAPI_E_BUSY);
  EXPECT_EQ(nestedRef, 7u);
}

TEST_F(TransportTest, AModuleCallThatThrowsFailsAndLeavesTheObjectIdle) {
  ASSERT_EQ(Logon(), S_OK);
  auto outOfMemory = [] { throw std::bad_alloc(); };
  During(ReceptionControl(), &outOfMemory);
  During(DeliveryControl(), &outOfMemory);
  ULONG_PTR ref = 0;
  ULONG retry = 0, count = 9;
  EXPECT_EQ(spi().StartMessage(session, 0, message, &ref), MAPI_E_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(spi().SubmitMessage(session, 0, message, &ref, &retry), MAPI_E_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(retry, 300u);
  EXPECT_EQ(spi().Poll(session, &count), S_OK);
  EXPECT_EQ(count, 0u);

  ReceptionControl()->duringWork = DeliveryControl()->duringWork = nullptr;
  EXPECT_EQ(spi().StartMessage(session, 0, message, &ref), S_OK) << "not busy any more";
  EXPECT_EQ(spi().SubmitMessage(session, 0, message, &ref, &retry), S_OK);
}

TEST_F(TransportTest, EndOfInboundWorkWaitsForTheReceptionAtMostAThousandYields) {
  ASSERT_EQ(Logon(), S_OK);
  ULONG endInbound = NOTIFY_END_INBOUND;
  int yieldsBefore = 0;
  auto notify = [&] {
    yieldsBefore = support->yields;
    spi().TransportNotify(session, &endInbound, 0);
  };
  During(ReceptionControl(), &notify);
  ULONG count = 0;
  spi().Poll(session, &count);
  EXPECT_EQ(support->yields - yieldsBefore, 1000);
  // Idle: no yield at all.
  yieldsBefore = support->yields;
  EXPECT_EQ(spi().TransportNotify(session, &endInbound, 0), S_OK);
  EXPECT_EQ(support->yields, yieldsBefore);
}

TEST_F(TransportTest, ALogoffDuringADownloadCancelsItAndEndsTheSessionAfterItReturns) {
  for (ULONG flags : {0ul, static_cast<ULONG>(LOGOFF_HARD)}) {
    SCOPED_TRACE(flags);
    ResetTestModule();
    FakeXPSupport::finalRoutineRuns = 0;
    ASSERT_EQ(Logon(), S_OK);
    support->offersFinalRoutine = true;
    std::string callsAtLogoff;
    auto logoff = [&] {
      spi().TransportLogoff(session, flags);
      callsAtLogoff = ReceptionControl()->calls;
    };
    During(ReceptionControl(), &logoff);
    ULONG_PTR ref = 0;
    ReceptionControl()->workStatus = MAPI_E_USER_CANCEL;
    EXPECT_EQ(spi().StartMessage(session, 0, message, &ref), MAPI_E_USER_CANCEL);
    session = nullptr;
    EXPECT_EQ(callsAtLogoff, "CILRX");
    EXPECT_EQ(ReceptionControl()->calls, "CILRXE");
    EXPECT_EQ(DeliveryControl()->calls, "CILE");
    EXPECT_EQ(FakeXPSupport::finalRoutineRuns, 1);
    EXPECT_EQ(support->references, 1u);
  }
}

TEST_F(TransportTest, DeinitialisationLogsEverySessionOffAndRunsTheFinalRoutineOnce) {
  ASSERT_EQ(Logon(), S_OK);
  FakeXPSupport second(profile.path(), TestProfile::kTransportSection);
  second.offersFinalRoutine = true;
  support->offersFinalRoutine = true;
  LPXPLOGON other = nullptr;
  ASSERT_EQ(transport.Logon(&second, 0, &other), S_OK);
  EXPECT_EQ(spi().DeinitTransport(0), S_OK);
  session = nullptr;
  EXPECT_EQ(FakeXPSupport::finalRoutineRuns, 1);
  EXPECT_EQ(support->references, 1u);
  EXPECT_EQ(second.references, 1u);
  EXPECT_EQ(spi().DeinitTransport(0), MAPI_E_CALL_FAILED);
}

// The session list lives in each process's own copy of the library, so the sessions listed when the spooler
// initialises again are its own live ones: the list keeps them, and the deinitialisation still ends them.
TEST_F(TransportTest, ASecondInitialisationKeepsTheLiveSessionsForTheDeinitialisation) {
  ASSERT_EQ(Logon(), S_OK);
  ULONG version = 0;
  const XPProviderTable* table = nullptr;
  ASSERT_EQ(transport.init(0, SPI_VERSION, &version, &table), S_OK);
  EXPECT_EQ(spi().DeinitTransport(0), S_OK);
  session = nullptr;
  EXPECT_EQ(ReceptionControl()->calls, "CILE");
  EXPECT_EQ(support->references, 1u);
  ASSERT_EQ(transport.init(0, SPI_VERSION, &version, &table), S_OK);
}

TEST_F(TransportTest, TheFixedAnswersOfTheSession) {
  ASSERT_EQ(Logon(), S_OK);
  ULONG flags = 9, count = 0, uidCount = 9;
  LPSTR* types = nullptr;
  LPMAPIUID* uids = reinterpret_cast<LPMAPIUID*>(1);
  EXPECT_EQ(spi().AddressTypes(session, &flags, &count, &types, &uidCount, &uids), S_OK);
  ASSERT_EQ(count, 1u);
  EXPECT_STREQ(types[0], "SMTP:");
  EXPECT_EQ(flags, 0u);
  EXPECT_EQ(uidCount, 0u);
  EXPECT_EQ(uids, nullptr);
  LPVOID out[7];
  for (LPVOID& value : out) value = &flags;
  EXPECT_EQ(spi().RegisterRecipOptions(session, 0, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]), S_OK);
  EXPECT_EQ(spi().RegisterMessageOptions(session, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]), S_OK);
  for (LPVOID value : out) EXPECT_EQ(value, nullptr);
  EXPECT_EQ(spi().EndMessage(0, &flags), S_OK);
  EXPECT_EQ(flags, 0u);
  EXPECT_EQ(spi().Idle(session, 0), S_OK);
}

}  // namespace
