// The user details dialog, and the recipient edit and drop-down list controls in a window that holds them as
// a compose window does and in the compose options dialog.
#include <gtest/gtest.h>

#include "address_edit.h"
#include "client_program.h"
#include "compose_options_dialog.h"
#include "drop_list_combo.h"
#include "resource.h"
#include "user_details_dialog.h"

namespace {

// A message window with one recipient edit (owner kind 90) and an attachment list; it records what its
// controls ask of it.
class CRecipientFrame : public CFrameWnd, public CRecipientFocusOwner {
 public:
  static constexpr UINT kToId = 120, kListId = 140;
  CAddressEdit to_{CAddressEdit::kInCompose};
  CDropListCombo attachments_;
  std::vector<std::pair<UINT, int>> cycles;
  UINT focusId = 0;
  int helpKeys = 0;

  BOOL Make() {
    if (!Create(nullptr, "Compose")) return FALSE;
    if (!to_.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 300, 20), this, kToId)) return FALSE;
    // The id given here is the one the tests expect back in cycles and focusId.
    to_.controlId_ = kToId;
    return attachments_.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 30, 300, 200), this, kListId);
  }
  void CycleFocus(UINT fromId, int code) override { cycles.emplace_back(fromId, code); }
  void SetFocusId(UINT id) override { focusId = id; }
  // The F1 messages are sent to a child control, so a count here shows that the control passed the
  // key on to its parent.
  void OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_F1) ++helpKeys;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecipientFrame, CFrameWnd)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void Type(CWnd& control, const std::string& characters) {
  // SendMessage hands each character straight to the control, so no message loop or dialog
  // navigation sees it first. The cast to BYTE keeps a character above 0x7F from being
  // sign-extended in the WPARAM.
  for (char c : characters) control.SendMessage(WM_CHAR, static_cast<BYTE>(c), 1);
}

std::string Text(CWnd& control) {
  CString text;
  control.GetWindowText(text);
  return text.str();
}

void HoldShift(bool held) {
  // Changes the keyboard state table of this thread, which GetKeyState reads; 0x80 is the bit for
  // a key held down. The state lasts, so each press must be followed by a release.
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = held ? 0x80 : 0;
  SetKeyboardState(keys);
}

class RecipientControls : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = new CRecipientFrame;
    ASSERT_TRUE(frame_->Make());
  }
  void TearDown() override { frame_->DestroyWindow(); }  // the frame deletes itself
  CRecipientFrame* frame_ = nullptr;
};

TEST_F(RecipientControls, ACommaBecomesTheSeparatorWithTheCaretAfterIt) {
  CAddressEdit& to = frame_->to_;
  Type(to, "anne,bob");
  EXPECT_EQ(Text(to), "anne;bob");
  to.SetWindowText("anne carl bob");
  to.SetSel(5, 9);  // "carl"
  Type(to, ",");
  // Replacing characters 5 to 8 with one separator leaves both surrounding blanks, and the caret
  // goes to 5 + 1 = 6.
  EXPECT_EQ(Text(to), "anne ; bob");
  int start = 0, end = 0;
  to.GetSel(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 6);
  to.SetSel(4, 4);
  Type(to, ",x");
  // The x lands directly behind the new separator, which shows that typing continues from the
  // moved caret.
  EXPECT_EQ(Text(to), "anne;x ; bob");
}

TEST_F(RecipientControls, TabAndEnterMoveTheComposeFocusAndAClickMakesTheEditTheFocus) {
  CAddressEdit& to = frame_->to_;
  // Tab, Shift+Tab and Enter each ask the owner to move the focus and add no character, so the
  // text stays "anne".
  Type(to, "anne\t");
  HoldShift(true);
  Type(to, "\t");
  HoldShift(false);
  Type(to, "\r");
  EXPECT_EQ(Text(to), "anne");
  using Cycle = std::pair<UINT, int>;
  EXPECT_EQ(frame_->cycles, (std::vector<Cycle>{{CRecipientFrame::kToId, kFocusForward},
                                                {CRecipientFrame::kToId, kFocusBackward},
                                                {CRecipientFrame::kToId, kFocusForward}}));
  // MA_ACTIVATE lets the mouse message continue to the edit, so the click that sets the focus id
  // also places the caret.
  EXPECT_EQ(
      to.SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(frame_->m_hWnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
      MA_ACTIVATE);
  EXPECT_EQ(frame_->focusId, CRecipientFrame::kToId);
  to.SendMessage(WM_KEYDOWN, VK_F1, 0);
  EXPECT_EQ(frame_->helpKeys, 1);
}

TEST_F(RecipientControls, TheAttachmentListIgnoresTypingAndStopsTheDeleteCommands) {
  CDropListCombo& list = frame_->attachments_;
  list.AddString("alpha.txt");
  list.AddString("beta.txt");
  list.SetCurSel(0);
  // A drop-down list normally jumps to the item starting with the typed letter, which here would
  // be row 1.
  Type(list, "b");
  EXPECT_EQ(list.GetCurSel(), 0);
  list.SendMessage(WM_KEYDOWN, VK_F1, 0);
  EXPECT_EQ(frame_->helpKeys, 1);
  // A TRUE from OnCmdMsg ends the command routing, so neither delete command gets any further
  // while the list handles it.
  for (UINT command : {ID_DELETE, ID_DELETE_MESSAGES}) {
    EXPECT_TRUE(list.OnCmdMsg(command, CN_COMMAND, nullptr, nullptr)) << command;
    BOOL probe = FALSE;
    EXPECT_TRUE(list.OnCmdMsg(command, CN_UPDATE_COMMAND_UI, nullptr, &probe)) << command;
  }
}

using UserDetails = ClientProgram;

// A refused OK leaves the dialog open with its fields as typed, so each later step sets only the
// field it corrects.
TEST_F(UserDetails, NameAndAddressAreCheckedInOrderAndTheNameIsNormalised) {
  modal::Script script;
  // Both fields are wrong here, but only the box about the name appears, because the name is
  // checked first.
  script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, "Anne; Smith").Set(IDC_EMAIL_ADDRESS, "anne").Press(IDOK);
  script.Box("';' is an invalid character for the display name").Caption("New User Details").Press(IDOK);
  script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, "").Press(IDOK);
  script.Box("Please enter a display name").Press(IDOK);
  // The name now passes, so the check reaches the address "anne" left from the first step.
  script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, "  Anne   Smith ").Press(IDOK);
  script.Box("No '@' character").Caption("New User Details").Press(IDYES);  // correct it
  script.Dialog(IDD_USER_DETAILS).Set(IDC_EMAIL_ADDRESS, "anne@@example.com").Press(IDOK);
  script.Box("'@' character shouldn't come immediately before '@' character").Press(IDOK);
  script.Dialog(IDD_USER_DETAILS).Set(IDC_EMAIL_ADDRESS, "anne@example.com").Press(IDOK);
  CUserDetailsDlg details("", "", 50, 50, nullptr);
  EXPECT_EQ(details.DoModal(), IDOK);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_STREQ(details.displayName_, "Anne Smith");
  EXPECT_STREQ(details.address_, "anne@example.com");
}

TEST_F(UserDetails, EditModeNamesItselfAndRefusesControlBytes) {
  ASSERT_TRUE(Start("/n anne"));  // the application's help file
  CUserDetailsDlg shown("anne@example.com", "Anne", 10, 10, nullptr);
  // The mode has to be set before Create, because OnInitDialog reads it to choose the title.
  shown.mode_ = CUserDetailsDlg::kEditUser;
  ASSERT_TRUE(shown.Create(IDD_USER_DETAILS));
  CString caption, address;
  shown.GetWindowText(caption);
  shown.GetDlgItemText(IDC_EMAIL_ADDRESS, address);
  EXPECT_STREQ(caption, "Edit Details");
  EXPECT_STREQ(address, "anne@example.com");
  shown.SendMessage(WM_COMMAND, IDC_DETAILS_HELP);
  EXPECT_NE(ShellApp().helpCalls.find(":803 CORVAN.HLP"), std::string::npos) << ShellApp().helpCalls;

  modal::Script script;
  shown.SetDlgItemText(IDC_DISPLAY_NAME, "Anne\r\nBcc: x");
  script.Box("A display name cannot hold a control character").Caption("Edit Details").Press(IDOK);
  // A refusal returns before EndDialog, so the same dialog can be used for the second case.
  shown.OnOK();
  shown.SetDlgItemText(IDC_DISPLAY_NAME, "Anne");
  shown.SetDlgItemText(IDC_EMAIL_ADDRESS, "anne@example.com\r\nBcc: x@example.com");
  script.Box("The address holds a control character").Caption("Edit Details").Press(IDOK);
  shown.OnOK();
  EXPECT_EQ(script.Remaining(), "");
  shown.DestroyWindow();
}

TEST_F(UserDetails, TheComposeOptionsBccFieldTypesTheSeparatorButLeavesTabToTheDialog) {
  ASSERT_TRUE(Start("/n anne"));
  CComposeOptionsDlg options(CComposeOptionsDlg::kGlobal);
  ASSERT_TRUE(options.Create("COMPOSE_DEFAULTS"));
  options.ShowWindow(SW_SHOW);
  CWnd* bcc = options.GetDlgItem(IDC_BCC_FIELD);
  Type(*bcc, "anne,bob");
  EXPECT_EQ(Text(*bcc), "anne;bob");
  options.GotoDlgCtrl(bcc);
  // IsDialogMessage moves the focus only if the control does not claim Tab for itself. In a
  // compose window the same kind of edit handles Tab, so here it must leave the key alone.
  MSG tab = {bcc->m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  EXPECT_TRUE(IsDialogMessageA(options.m_hWnd, &tab));
  EXPECT_EQ(GetFocus(), options.GetDlgItem(IDC_REPLY_TO_FIELD)->m_hWnd);  // the dialog's next field
  EXPECT_EQ(Text(*bcc), "anne;bob");
  options.DestroyWindow();
}

}  // namespace
