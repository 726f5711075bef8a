// Start-up as the entry point runs it: the splash, the default store opened once after it, the start
// switches that keep the splash hidden, auto_intray, and a second instance.
#include "client_program.h"
#include "resource.h"

namespace {

using Startup = ClientProgram;

// Must be the very name that the client uses for its own mutex, or the second instance would not
// notice the first.
const char kMutex[] = "Mail Corvan POSTDESK instance";

TEST_F(Startup, TheSplashStandsThenTheDefaultStoreOpensOnce) {
  modal::Script script;
  // The logon happens inside Start, so its dialog has to be answered in advance.
  script.Dialog(100).Set(101, "anne").Press(IDOK);  // no profile switch: MAPI's own logon dialog chooses
  ASSERT_TRUE(Start(""));
  CShellTestApp& app = ShellApp();
  EXPECT_TRUE(app.Splash().IsWindowVisible());
  EXPECT_STREQ(TheMainWindow->StatusText(), "Please Wait ...");
  EXPECT_FALSE(TheMainWindow->ToolBar().IsWindowEnabled());
  // Start returns with the splash up and no store window; opening the store is left to the idle
  // calls.
  EXPECT_EQ(CTestStoreWindow::made, 0);
  EXPECT_EQ(app.m_pMainWnd, TheMainWindow);

  ASSERT_TRUE(FinishStartup());
  // The splash has to stand for more than 2500 milliseconds, so FinishStartup takes at least that
  // long here.
  EXPECT_GT(GetTickCount() - app.SplashStart(), 2500u);
  EXPECT_EQ(app.Splash().m_hWnd, nullptr);
  EXPECT_EQ(CTestStoreWindow::made, 1);
  EXPECT_EQ(CTestStoreWindow::placementsLoaded, 1);
  EXPECT_EQ(CTestStoreWindow::inTrayOpened, 1);
  EXPECT_STREQ(TheMainWindow->StoreName(), "Local Message Store");
  CString title;
  TheMainWindow->StoreWindow()->GetWindowText(title);
  EXPECT_STREQ(title, "Local Message Store");
  EXPECT_STREQ(TheMainWindow->StatusText(), "Ready");
  EXPECT_TRUE(TheMainWindow->ToolBar().IsWindowEnabled());
  EXPECT_NE(CurrentStore, nullptr);
  for (LONG count = 0; count < 5; ++count) app.OnIdle(count);  // later idle calls open nothing more
  EXPECT_EQ(CTestStoreWindow::made, 1);

  Close();
  // Closing the main window has it ask the store window once for its placement and once to delete
  // its font.
  EXPECT_EQ(CTestStoreWindow::placementsSaved, 1);
  EXPECT_EQ(CTestStoreWindow::treeFontsDeleted, 1);
  EXPECT_EQ(CurrentStore, nullptr);
  EXPECT_EQ(MapiSession, nullptr);
  EXPECT_EQ(script.Remaining(), "");
}

// One start that must stay quiet. Either a command line or a minimized show command is enough to
// hide the splash.
struct QuietStart {
  const char* commandLine;
  int show;
};

void PrintTo(const QuietStart& start, std::ostream* out) { *out << '"' << start.commandLine << "\" " << start.show; }

class QuietStartup : public ClientProgram, public testing::WithParamInterface<QuietStart> {};

TEST_P(QuietStartup, ShowsNoSplashAndNoPleaseWaitButStillOpensTheStore) {
  modal::Script script;
  // Scripted only when no profile is given: with "/n anne" the dialog never comes, and its entry
  // would be left over at the end.
  if (!*GetParam().commandLine) script.Dialog(100).Set(101, "anne").Press(IDOK);
  ASSERT_TRUE(Start(GetParam().commandLine, GetParam().show));
  ASSERT_NE(ShellApp().Splash().m_hWnd, nullptr);  // made, but hidden
  EXPECT_FALSE(ShellApp().Splash().IsWindowVisible());
  // The text is already "Ready" before any idle call, where an ordinary start still shows "Please
  // Wait ...".
  EXPECT_STREQ(TheMainWindow->StatusText(), "Ready");
  ASSERT_TRUE(FinishStartup());
  EXPECT_EQ(CTestStoreWindow::made, 1);
  EXPECT_EQ(script.Remaining(), "");
}

INSTANTIATE_TEST_SUITE_P(Switches, QuietStartup,
                         testing::Values(QuietStart{"/n anne", SW_SHOWNORMAL}, QuietStart{"", SW_SHOWMINNOACTIVE}),
                         [](const testing::TestParamInfo<QuietStart>& info) {
                           // A test name may not hold the slash or the space of "/n anne", so the
                           // two cases get words: a filled command line gives CommandLine, an
                           // empty one Iconic.
                           return std::string(*info.param.commandLine ? "CommandLine" : "Iconic");
                         });

TEST_F(Startup, AutoInTrayZeroOpensNoStoreWindow) {
  Setting("environment", "auto_intray", "0");
  // The switch is written without a space before the name, which the client must accept as well.
  ASSERT_TRUE(Start("/nanne"));
  ASSERT_TRUE(FinishStartup());
  EXPECT_EQ(CTestStoreWindow::made, 0);
  EXPECT_EQ(TheMainWindow->StoreWindow(), nullptr);
}

TEST_F(Startup, ASecondInstanceShowsItsBoxAndLeavesEverythingAlone) {
  // The open handle plays the first instance: the named mutex exists for as long as it is held, so
  // it has to be made before Start.
  HANDLE running = CreateMutexA(nullptr, FALSE, kMutex);
  modal::Script script;
  script.Box("Mail Corvan Is Already Running").Caption("Mail Corvan").Type(MB_ICONINFORMATION).Press(IDOK);
  EXPECT_FALSE(Start("/n anne"));
  EXPECT_EQ(TheMainWindow, nullptr);
  ShellApp().ExitInstance();
  EXPECT_EQ(GetFileAttributesA(SettingsPath().c_str()), INVALID_FILE_ATTRIBUTES);  // nothing written
  EXPECT_EQ(script.Remaining(), "");
  // Closed last, since the name would turn away any later start in this process.
  CloseHandle(running);
}

TEST_F(Startup, HelpCommandsAskWinHelpForTheProgramsHelpFile) {
  ASSERT_TRUE(Start("/n anne"));
  // Drops whatever was logged during start-up, so the comparison below sees just these four calls.
  ShellApp().helpCalls.clear();
  for (UINT command : {ID_HELP_CONTENTS, ID_HELP_SEARCH, ID_HELP_HOW_TO})
    TheMainWindow->SendMessage(WM_COMMAND, command);
  // The context number goes through unchanged and gives the last entry, 1:784.
  ShellApp().HelpContext(784);
  EXPECT_EQ(ShellApp().helpCalls, "3:0 CORVAN.HLP\n261:\"\" CORVAN.HLP\n1:768 CORVAN.HLP\n1:784 CORVAN.HLP\n");
}

}  // namespace
