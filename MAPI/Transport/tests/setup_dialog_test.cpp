// The transport's Setup and SetDetails as the profile applet calls them: the library loaded without a
// spooler session, the dialog answered by the modal seam's script.
#include <gtest/gtest.h>

#include "../setup_resource.h"
#include "modal.h"
#include "transport_harness.h"

namespace {

using SetupProc = BOOL(WINAPI*)(const char*, const char*, const char*, CWnd*);
using SetDetailsProc = void(WINAPI*)(const char*, const char*, const char*, CWnd*, const char*, const char*,
                                     const char*, const char*, const char*, DWORD_PTR);

constexpr const char* kSection = TestProfile::kTransportSection;

// Reaches the dialog only through the library's two exports. The library is loaded anew for each
// test, and the profile is the test's own.
class TransportSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTestModule();
    library = LoadLibraryA((TestsDirectory() + "XPORT.DLL").c_str());
    ASSERT_NE(library, nullptr);
    setup = ExportAs<SetupProc>(GetProcAddress(library, "Setup"));
    setDetails = ExportAs<SetDetailsProc>(GetProcAddress(library, "SetDetails"));
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setDetails, nullptr);
  }
  // Also runs when SetUp stopped at a failed assertion; FreeLibrary on a null handle merely
  // returns FALSE.
  void TearDown() override { FreeLibrary(library); }

  // One module of each kind in the lists, the test module for delivery and reception.
  void ListModules() const {
    // A list is a section with a count and entries numbered from 0. An entry's value names the
    // module's own section, where DLLName gives the library and DisplayName the text that the list
    // shows.
    profile.Set("Transport1Nets", "NumberOfNets", "1");
    profile.Set("Transport1Nets", "Net0", "TestNet");
    profile.Set("Transport1Sends", "NumberOfSends", "1");
    profile.Set("Transport1Sends", "Send0", "TestSend");
    profile.Set("Transport1Recvs", "NumberOfRecvs", "2");
    // An empty entry still counts towards NumberOfRecvs, and the module after it must still be
    // found.
    profile.Set("Transport1Recvs", "Recv0", "");
    profile.Set("Transport1Recvs", "Recv1", "TestRecv");
    profile.Set("TestNet", "DLLName", "TCPLINK.DLL");
    profile.Set("TestNet", "DisplayName", "Winsock");
    profile.Set("TestSend", "DLLName", "TESTMOD.DLL");
    profile.Set("TestSend", "DisplayName", "Test Delivery");
    profile.Set("TestRecv", "DLLName", "TESTMOD.DLL");
    profile.Set("TestRecv", "DisplayName", "Test Reception");
    profile.Set("TestRecv", "PollTime", "15");
  }

  // TRUE only when the dialog was closed with OK.
  BOOL RunSetup() { return setup("ann", kSection, profile.path().c_str(), nullptr); }

  TestProfile profile;
  HMODULE library = nullptr;
  SetupProc setup = nullptr;
  SetDetailsProc setDetails = nullptr;
};

TEST_F(TransportSetupTest, TheFirstSetupWantsTheSendAndReceiveSetupsBeforeItCloses) {
  ListModules();
  // The Dialog steps are successive answers to one and the same dialog, which stays open until an
  // OK is accepted or Cancel is pressed.
  modal::Script script;
  // The profile holds no NewSetup yet, so OK is held back until the modules are set up, delivery
  // first and then reception. No box asks for the network's setup.
  script.Dialog(IDD_TRANSPORT_SETUP).Press(IDOK);
  script.Box("the Send setup before continuing").Press(IDOK);
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_SEND_LIST, "Test Delivery").Press(IDC_SEND_SETUP);
  script.Dialog(IDD_TRANSPORT_SETUP).Press(IDOK);
  script.Box("the Receive setup before continuing").Press(IDOK);
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_RECV_LIST, "Test Reception").Press(IDC_RECV_SETUP);
  script.Dialog(IDD_TRANSPORT_SETUP)
      .Set(IDC_NET_LIST, "Winsock")
      .Set(IDC_REAL_NAME, "Ann Smith")
      .Set(IDC_MAIL_ADDRESS, "ann@mail.example.org")
      .Set(IDC_PC_NAME, "pc.office.example.org")
      .Press(IDOK);
  EXPECT_TRUE(RunSetup());
  EXPECT_EQ(script.Remaining(), "");
  // TESTMOD.DLL serves both modules and logs its Setup calls in the reception block, in the order
  // of the button presses.
  EXPECT_EQ(ReceptionControl()->configured, "TestSend;TestRecv;");
  EXPECT_EQ(profile.Get(kSection, "CurrentNet"), "TestNet");
  EXPECT_EQ(profile.Get(kSection, "CurrentSend"), "TestSend");
  EXPECT_EQ(profile.Get(kSection, "CurrentRecv"), "TestRecv");
  EXPECT_EQ(profile.Get(kSection, "RealName"), "Ann Smith");
  EXPECT_EQ(profile.Get(kSection, "MailAddress"), "ann@mail.example.org");
  EXPECT_EQ(profile.Get(kSection, "HostName"), "pc.office.example.org");
  // Comes from the PollTime in the chosen reception module's section, not from a field of the
  // dialog.
  EXPECT_EQ(profile.Get(kSection, "PollTime"), "15");
  // From now on OK no longer insists on the module setups.
  EXPECT_EQ(profile.Get(kSection, "NewSetup"), "0");
}

TEST_F(TransportSetupTest, EmptyListsCountAsSetUpAndTheCurrentChoiceIsShown) {
  // Address and PC name carry full domains already, so no question about them holds up the single
  // OK.
  profile.Set(kSection, "MailAddress", "ann@example.org");
  profile.Set(kSection, "HostName", "pc.example.org");
  modal::Script script;
  script.Dialog(IDD_TRANSPORT_SETUP).Press(IDOK);
  EXPECT_TRUE(RunSetup());
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(profile.Get(kSection, "CurrentNet"), "(none)");
  EXPECT_EQ(profile.Get(kSection, "NewSetup"), "0");
}

TEST_F(TransportSetupTest, AnAddressWithoutDomainOrAShortPcNameIsQueried) {
  // Rules out the first-setup boxes, so the question about the address comes first.
  profile.Set(kSection, "NewSetup", "0");
  modal::Script script;
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_MAIL_ADDRESS, "ann").Set(IDC_PC_NAME, "pc").Press(IDOK);
  // Yes leads back to the dialog before the PC name is looked at, although "pc" is too short as
  // well.
  script.Box("for your email address.").Press(IDYES);
  // Back in the address field, Enter moves on field by field before it closes the dialog.
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_MAIL_ADDRESS, "ann@example").Press(IDOK);
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_PC_NAME, "pc.example").Press(IDOK);
  script.Dialog(IDD_TRANSPORT_SETUP).Press(IDOK);
  script
      .Box(
          "It is best if you enter the full domain\nfor your email address.\ne.g.\nann@mail.example.com\nor\n"
          "ann.smith@example.org\n\nWould you like to re-enter your address ?")
      .Press(IDNO);
  script
      .Box(
          "It is best if you enter the full domain\nfor your PC name.\ne.g.\npc1.example.com\nor\n"
          "ann-pc.office.example.org\n\nWould you like to re-enter your PC name ?")
      .Press(IDNO);
  EXPECT_TRUE(RunSetup());
  EXPECT_EQ(script.Remaining(), "");
  // No accepts the value as typed, and the dialog then closes and saves it.
  EXPECT_EQ(profile.Get(kSection, "MailAddress"), "ann@example");
  EXPECT_EQ(profile.Get(kSection, "HostName"), "pc.example");
}

TEST_F(TransportSetupTest, CancelWritesNothing) {
  ListModules();
  modal::Script script;
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_REAL_NAME, "Ann").Press(IDCANCEL);
  EXPECT_FALSE(RunSetup());
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(profile.Get(kSection, "RealName"), "(none)");
}

TEST_F(TransportSetupTest, AModuleThatCannotBeSetUpIsReportedAndTheDialogStaysUsable) {
  ListModules();
  // Two different failures: MISSING.DLL does not load at all, while VERSION.DLL, a Windows
  // library, loads but exports no Setup.
  profile.Set("TestSend", "DLLName", "MISSING.DLL");
  profile.Set("TestRecv", "DLLName", "VERSION.DLL");
  modal::Script script;
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_SEND_LIST, "Test Delivery").Press(IDC_SEND_SETUP);
  // No catalogue outside a spooler session: the loader's own text.
  script.Box("Unable to load the Module \"MISSING.DLL\"\nThe file was not found.").Press(IDOK);
  // The second box for one failure: the loader explains the cause first, then the dialog says what
  // could not be done.
  script.Box("Unable to Load Module for Setup").Press(IDOK);
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_RECV_LIST, "Test Reception").Press(IDC_RECV_SETUP);
  script.Box("Unable to Find Setup Function in Module").Press(IDOK);
  script.Dialog(IDD_TRANSPORT_SETUP).Press(IDCANCEL);
  EXPECT_FALSE(RunSetup());
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(TransportSetupTest, NetSetupAsksTheNetworkLibraryAboutTracing) {
  ListModules();
  modal::Script script;
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_NET_LIST, "Winsock").Press(IDC_NET_SETUP);
  script.Box("Enable network traffic tracing ?").Press(IDYES);
  script.Dialog(IDD_TRANSPORT_SETUP).Press(IDCANCEL);
  EXPECT_FALSE(RunSetup());
  EXPECT_EQ(script.Remaining(), "");
  // The answer is kept in the network module's own section as soon as its setup is done, so
  // cancelling the dialog afterwards does not take it back.
  EXPECT_EQ(profile.Get("TestNet", "EnableLogging"), "1");
}

TEST_F(TransportSetupTest, SetDetailsWritesTheUserAndPassesTheValuesOnToTheModules) {
  ListModules();
  // Held open so that what the library recorded survives the transport's unloading it and can be
  // read at the end.
  HMODULE kept = LoadLibraryA((TestsDirectory() + "TESTSEND.DLL").c_str());
  auto receivedDetails = ExportAs<const char*(WINAPI*)()>(GetProcAddress(kept, "ReceivedDetails"));
  // The two kinds of module take different SetDetails arguments, and a library can export only one
  // function of that name. TESTMOD.DLL has the reception form, so delivery needs a library of its
  // own here.
  profile.Set("TestSend", "DLLName", "TESTSEND.DLL");
  // SetDetails goes by the current choices, which have to be in the profile beforehand because
  // nobody picks from the lists.
  profile.Set(kSection, "CurrentRecv", "TestRecv");
  profile.Set(kSection, "CurrentSend", "TestSend");
  setDetails("ann", kSection, profile.path().c_str(), nullptr, "Ann Smith", "ann@example.org", "ann", "pw",
             "pop.example.org", 7);
  EXPECT_EQ(profile.Get(kSection, "RealName"), "Ann Smith");
  EXPECT_EQ(profile.Get(kSection, "MailAddress"), "ann@example.org");
  EXPECT_EQ(ReceptionControl()->configured, "TestRecv:ann/pw/pop.example.org;");
  EXPECT_STREQ(receivedDetails(), "TestSend:7;");
  FreeLibrary(kept);
}

TEST_F(TransportSetupTest, AModuleWithoutSetDetailsIsSkippedAndUnloadedAgain) {
  ListModules();
  // Names the network module as reception module: TCPLINK.DLL loads but has no SetDetails to call.
  // The user's name must be written all the same.
  profile.Set(kSection, "CurrentRecv", "TestNet");
  setDetails("ann", kSection, profile.path().c_str(), nullptr, "Ann", "ann@example.org", "ann", "pw", "pop", 0);
  EXPECT_EQ(profile.Get(kSection, "RealName"), "Ann");
  // A null handle shows that the library loaded for the lookup was released again, even though
  // there was nothing to call.
  EXPECT_EQ(GetModuleHandleA("TCPLINK.DLL"), nullptr);
}

}  // namespace
