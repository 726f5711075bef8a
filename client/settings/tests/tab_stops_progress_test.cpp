// The Set Tab Stops dialog's range check and the progress box's texts, Cancel and message loop, with the
// client's main window standing as their owner.
#include "dialog_fixture.h"
#include "progress_dialog.h"
#include "resource.h"
#include "tab_stops_dialog.h"

namespace {

using TabStopsAndProgress = DialogTest;

// The zeroed buffer makes a control without text, or a missing one, read as an empty string;
// longer texts are cut at 127 characters.
std::string Text(HWND dialog, int id) {
  char text[128] = {};
  ::GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// Both ends of the range are accepted, blanks around the number are ignored, and Cancel gives -1,
// which no valid width can equal.
TEST_F(TabStopsAndProgress, TabStopsTakeOneToSixteen) {
  struct Case {
    const char* typed;
    int result;
  };
  for (const Case& c : {Case{"1", 1}, Case{"16", 16}, Case{" 8 ", 8}}) {
    modal::Script script;
    script.Dialog(IDD_TAB_STOPS).Set(IDC_TAB_STOPS, c.typed).Press(IDOK);
    EXPECT_EQ(AskTabStops(TheMainWindow, 4), c.result) << c.typed;
    EXPECT_EQ(script.Remaining(), "");
  }
  for (const char* refused : {"0", "17", "x"}) {
    modal::Script script;
    script.Dialog(IDD_TAB_STOPS).Set(IDC_TAB_STOPS, refused).Press(IDOK);
    script.Box("Please").Press(IDOK);  // the framework's check keeps the dialog open
    // After the refusal the same dialog is still open, so the script needs this second step to end
    // it.
    script.Dialog(IDD_TAB_STOPS).Press(IDCANCEL);
    EXPECT_EQ(AskTabStops(TheMainWindow, 4), -1) << refused;
    EXPECT_EQ(script.Remaining(), "");
  }
  modal::Script shown;
  shown.Dialog(IDD_TAB_STOPS).Press(IDOK);  // the width it opened with stands in the field
  EXPECT_EQ(AskTabStops(TheMainWindow, 9), 9);
}

TEST_F(TabStopsAndProgress, ProgressShowsItemAndPercentAndDisablesItsOwner) {
  // Starts at 7 so that the 0 checked below can only come from the constructor.
  int cancel = 7;
  {
    CProgressDlg progress(TheMainWindow, &cancel, 4, "Searching messages");
    ASSERT_NE(progress.m_hWnd, nullptr);
    EXPECT_EQ(cancel, 0);
    char caption[64] = {};
    ::GetWindowTextA(progress.m_hWnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "Searching messages");
    EXPECT_EQ(Text(progress.m_hWnd, IDC_PROGRESS_ITEM), "Processing:  1 of 4");
    EXPECT_EQ(Text(progress.m_hWnd, IDC_PROGRESS_PERCENT), "Completed: 0%");
    EXPECT_FALSE(TheMainWindow->IsWindowEnabled());
    // The item text names the item in work and the percentage counts finished ones: after three
    // steps item 4 is in work and 3 of 4 are done, 75%.
    for (int i = 0; i < 3; ++i) progress.Step();
    EXPECT_EQ(Text(progress.m_hWnd, IDC_PROGRESS_ITEM), "Processing:  4 of 4");
    EXPECT_EQ(Text(progress.m_hWnd, IDC_PROGRESS_PERCENT), "Completed: 75%");
  }
  // The box went out of scope above, and its destruction has to give the owner back its input.
  EXPECT_TRUE(TheMainWindow->IsWindowEnabled());
  // With a count of 0 the percentage must not divide by it, while the item number still advances.
  CProgressDlg empty(TheMainWindow, &cancel, 0, "Nothing");
  EXPECT_EQ(Text(empty.m_hWnd, IDC_PROGRESS_PERCENT), "Completed: 0%");
  empty.Step();
  EXPECT_EQ(Text(empty.m_hWnd, IDC_PROGRESS_ITEM), "Processing:  2 of 0");
}

TEST_F(TabStopsAndProgress, StepPassesCancelAndKeepsTheQuitForTheProgramsLoop) {
  int cancel = 0;
  CProgressDlg progress(TheMainWindow, &cancel, 10, "Saving");
  // Kept apart because the box is destroyed during Step, and the handle is needed afterwards to
  // check that.
  HWND box = progress.m_hWnd;
  ::PostMessageA(box, WM_KEYDOWN, VK_ESCAPE, 0);  // the dialog manager turns Escape into Cancel
  ::PostQuitMessage(5);
  // One Step handles the waiting messages: Escape sets the flag, closes the box and enables the
  // owner, while the quit message must go back to the queue with its exit code 5.
  progress.Step();
  EXPECT_EQ(cancel, 1);
  EXPECT_FALSE(::IsWindow(box));
  EXPECT_TRUE(TheMainWindow->IsWindowEnabled());
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 5u);
}

}  // namespace
