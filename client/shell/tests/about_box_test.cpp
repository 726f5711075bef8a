// The About box's values and its access code, typed as Ctrl+letters into its hidden edit control.
#include "about_box.h"
#include "client_program.h"
#include "resource.h"

namespace {

using AboutBox = ClientProgram;

void Type(HWND edit, const char* letters, bool withCtrl) {
  if (withCtrl) keybd_event(VK_CONTROL, 0, 0, 0);
  PumpPending();
  for (const char* at = letters; *at; ++at)
    SendMessageA(edit, WM_CHAR, withCtrl ? static_cast<WPARAM>(*at - 96) : static_cast<WPARAM>(*at), 0);
  if (withCtrl) keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
  PumpPending();
}

TEST_F(AboutBox, ShowsItsValuesAndTheAccessCodeOpensTheCredits) {
  CAboutDlg about;
  ASSERT_TRUE(about.Create(IDD_ABOUT));
  CString memory, coprocessor, disk;
  about.GetDlgItemText(IDC_ABOUT_MEMORY, memory);
  about.GetDlgItemText(IDC_ABOUT_COPROCESSOR, coprocessor);
  about.GetDlgItemText(IDC_ABOUT_DISK, disk);
  EXPECT_NE(memory.Find(" KB Free"), -1) << memory;
  EXPECT_STREQ(coprocessor, "Present");
  EXPECT_NE(disk.Find(" KB Free"), -1) << disk;
  CWnd* logo = about.GetDlgItem(IDC_LOGO_BUTTON);
  CRect rect;
  logo->GetWindowRect(rect);
  EXPECT_EQ(rect.Width(), 2 * GetSystemMetrics(SM_CXICON) + 8);

  HWND edit = ::GetDlgItem(about.m_hWnd, IDC_ACCESS_CODE_EDIT);
  ASSERT_NE(edit, nullptr);
  if (!(GetAsyncKeyState(VK_CONTROL) < 0)) {
    keybd_event(VK_CONTROL, 0, 0, 0);
    bool ctrlSeen = GetAsyncKeyState(VK_CONTROL) < 0;
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    if (!ctrlSeen) GTEST_SKIP() << "this display driver keeps no key state";
  }
  Type(edit, "vorblek", false);  // without Ctrl nothing opens (an unexpected dialog would fail the test)
  modal::Script script;
  script.Dialog("CREDITS").Press(IDOK);
  Type(edit, "vorbxvorblek", true);  // a wrong letter restarts the code
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_FALSE(CreditsOpen());
  about.DestroyWindow();
}

}  // namespace
