/*
 * Checks the seam from the caller's side: scripts are installed, boxes, a real probe dialog and
 * loops are run through it, and the answers, the reported failures and the steps left over are
 * compared. The ModalSeam fixture collects failures in a string instead of letting them end the
 * process, so a test can go on after a mismatch. The last test does without the fixture and checks
 * the default handler in a child process.
 */
#include <gtest/gtest.h>

#include <string>

#include "modal.h"
#include "modal_test_ids.h"

namespace {

std::string g_failures;
void CollectFailure(const std::string& message) { g_failures += message + "\n"; }

// Because CollectFailure returns, the seam's calls run on to their fallback answers, which the
// tests check as well. TearDown puts the default handler back for tests outside the fixture.
class ModalSeam : public testing::Test {
 protected:
  void SetUp() override {
    g_failures.clear();
    modal::SetFailureHandler(CollectFailure);
  }
  void TearDown() override { modal::SetFailureHandler(nullptr); }
};

// The probe dialog: fills its folder list, refuses an empty name with a box, and reports what it held.
struct ProbeResult {
  std::string name;
  bool keep = false;
  bool weekly = false;
  std::string folder;
  int focus = 0;  // the control that had the focus at OK
};

// The ProbeResult arrives as lParam of WM_INITDIALOG and is kept in DWLP_USER, where the later
// commands find it. It must outlive the dialog, and it is filled only when OK is accepted.
INT_PTR CALLBACK ProbeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    for (const char* folder : {"Inbox", "Outbox", "Sent"})
      SendDlgItemMessageA(dialog, IDC_FOLDER, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(folder));
    // Daily is the one checked at the start, so a result with weekly set shows that the script
    // changed the choice.
    CheckDlgButton(dialog, IDC_DAILY, BST_CHECKED);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  auto* result = reinterpret_cast<ProbeResult*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (LOWORD(wParam) == IDOK) {
    char text[64] = {};
    GetDlgItemTextA(dialog, IDC_NAME, text, sizeof text);
    if (!*text) {
      // This box opens inside the scripted press of OK and takes a step of its own. The dialog
      // stays open afterwards.
      modal::ShowMessageBox(dialog, "Enter a name.", "Probe", MB_OK);
      return TRUE;
    }
    result->name = text;
    // Read while the dialog is still up, before EndDialog.
    result->focus = GetDlgCtrlID(GetFocus());
    result->keep = IsDlgButtonChecked(dialog, IDC_KEEP) == BST_CHECKED;
    result->weekly = IsDlgButtonChecked(dialog, IDC_WEEKLY) == BST_CHECKED;
    GetDlgItemTextA(dialog, IDC_FOLDER, text, sizeof text);
    result->folder = text;
    // 42 is neither a button the script presses nor the seam's -1, so getting it back proves that
    // this procedure ended the dialog.
    EndDialog(dialog, 42);
  } else if (LOWORD(wParam) == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
  }
  return TRUE;
}

INT_PTR RunProbe(ProbeResult* result) {
  return modal::RunDialog(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PROBE), nullptr, ProbeProc,
                          reinterpret_cast<LPARAM>(result));
}

TEST_F(ModalSeam, ScriptAnswersMessageBoxesInOrder) {
  modal::Script script;
  script.Box("Delete the message").Press(IDYES);
  script.Box("Empty").Press(IDNO);
  EXPECT_EQ(modal::ShowMessageBox(nullptr, "Delete the message?", "Mail", MB_YESNO), IDYES);
  EXPECT_EQ(modal::ShowMessageBox(nullptr, "Empty the wastebasket?", "Mail", MB_YESNO), IDNO);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(g_failures, "");
}

TEST_F(ModalSeam, UnexpectedBoxFailsNamingItsText) {
  modal::Script script;
  script.Box("Delete").Press(IDYES);
  // 0 is no button's id; it is what ShowMessageBox returns once the handler has come back.
  EXPECT_EQ(modal::ShowMessageBox(nullptr, "Disk full.", "Mail", MB_OK), 0);
  EXPECT_NE(g_failures.find("unexpected message box \"Disk full.\""), std::string::npos) << g_failures;
  EXPECT_NE(g_failures.find("message box \"Delete\" pressing 6"), std::string::npos) << g_failures;
  // The step that did not fit is still waiting; 6 is IDYES.
  EXPECT_EQ(script.Remaining(), "message box \"Delete\" pressing 6\n");
}

TEST_F(ModalSeam, ABoxCanBeHeldToItsCaptionAndType) {
  modal::Script script;
  script.Box("Disk full").Caption("Error 3, in module").Type(MB_TASKMODAL | MB_ICONSTOP).Press(IDOK);
  script.Box("Again").Caption("Warning").Press(IDOK);
  script.Box("Typed").Type(MB_OK).Press(IDOK);
  EXPECT_EQ(modal::ShowMessageBox(nullptr, "Disk full.", "Error 3, in module Utils", MB_TASKMODAL | MB_ICONSTOP), IDOK);
  EXPECT_EQ(g_failures, "");
  // The text fits, so the step is taken; only then is the caption found to lack "Warning".
  modal::ShowMessageBox(nullptr, "Again.", "Error 4, in module Utils", MB_OK);
  EXPECT_NE(g_failures.find("has the caption \"Error 4, in module Utils\""), std::string::npos) << g_failures;
  g_failures.clear();
  // MB_ICONSTOP is 16 and the step asks for MB_OK, 0. The step names no caption, so the empty one
  // passes.
  modal::ShowMessageBox(nullptr, "Typed.", "", MB_ICONSTOP);
  EXPECT_NE(g_failures.find("has the type 16, not 0"), std::string::npos) << g_failures;
  // Steps with a wrong caption or type count as taken too.
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(ModalSeam, DialogRunsItsOwnProcedureWithScriptedControls) {
  modal::Script script;
  // For the check box and the radio button "1" is read as BST_CHECKED.
  script.Dialog(IDD_PROBE)
      .Set(IDC_NAME, "Ann")
      .Set(IDC_KEEP, "1")
      .Set(IDC_WEEKLY, "1")
      .Set(IDC_FOLDER, "Outbox")
      .Press(IDOK);
  ProbeResult result;
  EXPECT_EQ(RunProbe(&result), 42);
  EXPECT_EQ(result.name, "Ann");
  EXPECT_TRUE(result.keep);
  EXPECT_TRUE(result.weekly);
  EXPECT_EQ(result.folder, "Outbox");
  EXPECT_EQ(g_failures, "");
}

TEST_F(ModalSeam, AStepCanMoveTheFocusBeforeItsPress) {
  modal::Script script;
  // Setting a text does not move the focus, so the first run reports where the dialog itself put
  // it; only the second step moves it.
  script.Dialog(IDD_PROBE).Set(IDC_NAME, "Ann").Press(IDOK);
  script.Dialog(IDD_PROBE).Set(IDC_NAME, "Ann").Focus(IDC_KEEP).Press(IDOK);
  ProbeResult first, second;
  EXPECT_EQ(RunProbe(&first), 42);
  EXPECT_EQ(first.focus, IDC_NAME);  // the first control of the dialog
  EXPECT_EQ(RunProbe(&second), 42);
  EXPECT_EQ(second.focus, IDC_KEEP);
  EXPECT_EQ(g_failures, "");
}

TEST_F(ModalSeam, DialogThatRefusesInputTakesTheNextStep) {
  modal::Script script;
  // With no name set, OK is refused and the box takes the second step. The driver finds the dialog
  // still open and plays the third step on it.
  script.Dialog(IDD_PROBE).Press(IDOK);
  script.Box("Enter a name").Press(IDOK);
  script.Dialog(IDD_PROBE).Set(IDC_NAME, "Bo").Press(IDOK);
  ProbeResult result;
  EXPECT_EQ(RunProbe(&result), 42);
  EXPECT_EQ(result.name, "Bo");
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(g_failures, "");
}

TEST_F(ModalSeam, DialogLeftOpenOrUnexpectedFailsInsteadOfHanging) {
  ProbeResult result;
  {
    // The block ends this script before the next one is made: both would use the same environment
    // variable, and a destructor clears it.
    modal::Script script;
    script.Box("Delete").Press(IDYES);
    // The next step is for a box, so RunDialog gives up before creating the dialog.
    EXPECT_EQ(RunProbe(&result), -1);
    EXPECT_NE(g_failures.find("unexpected dialog #101"), std::string::npos) << g_failures;
  }
  g_failures.clear();
  modal::Script script;
  script.Dialog(IDD_PROBE).Press(IDOK);
  script.Box("Enter a name").Press(IDOK);
  // Both steps are used up by the refused OK. The dialog is still open, so the driver finds no
  // step for it, ends it with -1 and reports it.
  EXPECT_EQ(RunProbe(&result), -1);
  EXPECT_NE(g_failures.find("unexpected dialog #101 still open"), std::string::npos) << g_failures;
}

TEST_F(ModalSeam, OwnModalLoopsAskTheSeam) {
  int button = 0;
  std::string text;
  {
    modal::Script script;
    script.Loop("Save As").Answer(IDOK, "c:\\mail\\note.txt");
    EXPECT_TRUE(modal::Intercept("Save As", &button, &text));
    EXPECT_EQ(button, IDOK);
    EXPECT_EQ(text, "c:\\mail\\note.txt");
    // The script is empty by now. Intercept still returns true, so that the caller shows nothing
    // even after a failure.
    EXPECT_TRUE(modal::Intercept("Open", &button, &text));
    EXPECT_EQ(button, 0);
    EXPECT_NE(g_failures.find("unexpected modal loop \"Open\""), std::string::npos) << g_failures;
  }
  char mode[16] = {};
  // The mode was on before the script, so its destructor left it on. It is removed here to see the
  // seam step aside, and put back for the tests that follow.
  DWORD saved = GetEnvironmentVariableA("CORVAN_TEST_BOXES", mode, sizeof mode);
  SetEnvironmentVariableA("CORVAN_TEST_BOXES", nullptr);
  EXPECT_FALSE(modal::InTestMode());
  EXPECT_FALSE(modal::Intercept("Save As", &button, &text));
  if (saved) SetEnvironmentVariableA("CORVAN_TEST_BOXES", mode);
}

// Without a user, each box is printed and takes its default button, whatever a script or the harness say.
TEST_F(ModalSeam, HeadlessEveryBoxIsPrintedAndTakesItsDefaultButton) {
  modal::Script script;
  script.Box("Go on?").Press(IDCANCEL);
  // Script and test mode are both active here, which shows that headless mode is asked first.
  modal::AnswerBoxesHeadless();
  struct Case {
    UINT type;
    int button;
  } cases[] = {
      {MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_RETRYCANCEL | MB_TASKMODAL, IDRETRY},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_OKCANCEL | MB_DEFBUTTON3, IDOK},  // no third button: the first
  };
  // Each case gives the same line on the error stream; only the button depends on the type.
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(modal::ShowMessageBox(nullptr, "Go on?", "Mail Module Warning 1", c.type), c.button) << c.type;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mail Module Warning 1: Go on?\n");
  }
  ProbeResult result;
  // Cancelled without creating the dialog, so ProbeProc never runs.
  EXPECT_EQ(RunProbe(&result), IDCANCEL);
  int button = 0;
  // Starts filled to show that Intercept empties it.
  std::string text = "x";
  EXPECT_TRUE(modal::Intercept("Save As", &button, &text));
  EXPECT_EQ(button, IDCANCEL);
  EXPECT_EQ(text, "");
  EXPECT_EQ(g_failures, "");
  EXPECT_EQ(script.Remaining(), "message box \"Go on?\" pressing 2\n");  // never asked
  // Headless mode holds for the whole process and the Script's destructor does not end it, so
  // later tests would be answered by it too.
  SetEnvironmentVariableA("CORVAN_HEADLESS", nullptr);
  EXPECT_FALSE(modal::InHeadlessMode());
}

TEST(ModalSeamDefault, HarnessRunsInTestModeAndAnUnexpectedBoxEndsTheProcess) {
  EXPECT_TRUE(modal::InTestMode());
  // The statement runs in a child process, since the default handler ends the one it is called in.
  // The pattern is looked for in what the child wrote to stderr.
  EXPECT_EXIT(modal::ShowMessageBox(nullptr, "Connection lost.", "Mail", MB_OK), testing::ExitedWithCode(3),
              "unexpected message box \"Connection lost.\"");
}

}  // namespace
