/*
 * Runs CDataDialog through scripted input and checks the data exchange in both directions. A
 * script is set up before DoModal; opening the dialog fills the controls from the members, and OK
 * reads them back and checks them. Two probes derived from the dialog look at its live state in
 * OnInitDialog and keep what they saw in members, as the window is gone once DoModal returns.
 */
#include "data_dialog.h"
#include "test_program.h"

namespace {

class DataExchange : public MdiProgram {};

TEST_F(DataExchange, UntouchedControlsGiveTheValuesBack) {
  modal::Script script;
  script.Dialog(IDD_DATA).Press(IDOK);
  CDataDialog dialog(frame);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_STREQ(dialog.name, "Ann");
  EXPECT_EQ(dialog.count, 8);
  // Above the largest signed int, so this holds only if the text is written and read as unsigned.
  EXPECT_EQ(dialog.size, 4000000000u);
  EXPECT_EQ(dialog.total, -70000);
  EXPECT_EQ(dialog.keep, 1);
  EXPECT_EQ(dialog.period, 1);
}

TEST_F(DataExchange, EditedControlsAreReadIntoTheMembers) {
  modal::Script script;
  script.Dialog(IDD_DATA)
      .Set(IDC_NAME, "Bo")
      .Set(IDC_COUNT, " 16 ")
      .Set(IDC_AMOUNT, "0")
      .Set(IDC_TOTAL, "2147483647")
      .Set(IDC_KEEP, "0")
      .Set(IDC_DAILY, "1")
      .Press(IDOK);
  CDataDialog dialog(frame);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_STREQ(dialog.name, "Bo");
  EXPECT_EQ(dialog.count, 16);
  EXPECT_EQ(dialog.size, 0u);
  EXPECT_EQ(dialog.total, 2147483647L);
  EXPECT_EQ(dialog.keep, 0);
  // A radio value is the index within its group from 0, so choosing IDC_DAILY, the first button,
  // gives 0.
  EXPECT_EQ(dialog.period, 0);
}

// A refused value shows the framework's message, keeps the dialog open and leaves the members alone.
TEST_F(DataExchange, RefusedValuesShowTheirMessageAndKeepTheDialogOpen) {
  // Several values lie just outside a limit: 0 and 17 for 1 to 16, 4294967296 for a 32-bit UINT, 9
  // characters for 8. An empty number is refused, not read as 0.
  struct {
    int control;
    const char* value;
    const char* message;
  } cases[] = {
      {IDC_COUNT, "abc", "Please type a whole number."},
      {IDC_COUNT, "", "Please type a whole number."},
      {IDC_COUNT, "17", "Please type a number from 1 to 16."},
      {IDC_COUNT, "0", "Please type a number from 1 to 16."},
      {IDC_AMOUNT, "-1", "Please type a whole number that is 0 or more."},
      {IDC_AMOUNT, "4294967296", "Please type a whole number that is 0 or more."},
      {IDC_TOTAL, "12x", "Please type a whole number."},
      {IDC_NAME, "Ninechars", "Please type no more than 8 characters."},
  };
  for (const auto& c : cases) {
    modal::Script script;
    script.Dialog(IDD_DATA).Set(c.control, c.value).Press(IDOK);
    script.Box(c.message).Press(IDOK);
    // The same dialog is still open after the message, so it has to be cancelled for DoModal to
    // return.
    script.Dialog(IDD_DATA).Press(IDCANCEL);
    CDataDialog dialog(frame);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.value;
    EXPECT_EQ(script.Remaining(), "") << c.value;
  }
}

TEST_F(DataExchange, FillingLimitsTheEditAndFocusMoves) {
  class CLimitProbe : public CDataDialog {
   public:
    using CDataDialog::CDataDialog;
    BOOL OnInitDialog() override {
      CDataDialog::OnInitDialog();
      // The edit gets its limit while the base call fills the controls, so it is read after that
      // call.
      limit = static_cast<int>(SendDlgItemMessage(IDC_NAME, EM_GETLIMITTEXT));
      GotoDlgCtrl(GetDlgItem(IDC_TOTAL));
      focus = ::GetDlgCtrlID(::GetFocus());
      // FALSE tells Windows to keep the focus set here rather than give it to the default control.
      return FALSE;
    }
    int limit = 0, focus = 0;
  };
  modal::Script script;
  script.Dialog(IDD_DATA).Press(IDCANCEL);
  CLimitProbe dialog(frame);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.limit, 8);
  EXPECT_EQ(dialog.focus, IDC_TOTAL);
}

TEST_F(DataExchange, ApplicationDialogColoursPaintTheDialog) {
  class CColourProbe : public CDataDialog {
   public:
    using CDataDialog::CDataDialog;
    BOOL OnInitDialog() override {
      HDC dc = ::GetDC(m_hWnd);
      brush = reinterpret_cast<HBRUSH>(
          SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_hWnd)));
      // The handler returns the brush but leaves the text colour in the DC, so it is read before
      // the DC is released.
      text = ::GetTextColor(dc);
      ::ReleaseDC(m_hWnd, dc);
      return CDataDialog::OnInitDialog();
    }
    HBRUSH brush = nullptr;
    COLORREF text = 0;
  };
  TestApp().SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 128));
  modal::Script script;
  script.Dialog(IDD_DATA).Press(IDCANCEL);
  CColourProbe dialog(frame);
  dialog.DoModal();
  EXPECT_EQ(dialog.brush, TestApp().DialogBrush());
  EXPECT_EQ(dialog.text, RGB(0, 0, 128));
}

}  // namespace
