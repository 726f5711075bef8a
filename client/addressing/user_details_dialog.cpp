/*
 * Edits one mail user's name and address and ends with IDOK only when both are accepted. OnOK
 * copies the controls into the members, checks the name and then the address; a refusal leaves the
 * dialog open with the typed text. mode_ must be set before the window is created, since the title
 * depends on it, as do box captions and the help topic. After IDOK the caller reads the result
 * from displayName_ and address_.
 */
#include "user_details_dialog.h"

#include "address_check.h"
#include "address_check_box.h"
#include "dialog_position.h"
#include "fx_ddx.h"
#include "modal.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CUserDetailsDlg, CDialog)
ON_BN_CLICKED(IDC_DETAILS_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

const int kFieldLimit = 80;
const long kEditHelpContext = 803, kNewHelpContext = 801;

}  // namespace

CUserDetailsDlg::CUserDetailsDlg(const char* address, const char* displayName, int x, int y, CWnd* parent)
    : CDialog(IDD_USER_DETAILS, parent), x_(x), y_(y), address_(address), displayName_(displayName) {}

void CUserDetailsDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_EMAIL_ADDRESS, address_);
  DDV_MaxChars(dx, address_, kFieldLimit);
  DDX_Text(dx, IDC_DISPLAY_NAME, displayName_);
  DDV_MaxChars(dx, displayName_, kFieldLimit);
}

BOOL CUserDetailsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The edit controls stop typing at 80 characters; DDV_MaxChars checks the same limit when OK
  // reads the fields.
  SendDlgItemMessage(IDC_EMAIL_ADDRESS, EM_LIMITTEXT, kFieldLimit);
  SendDlgItemMessage(IDC_DISPLAY_NAME, EM_LIMITTEXT, kFieldLimit);
  MoveDialogTo(this, x_, y_);
  if (mode_ == kEditUser) {
    CString title;
    title.LoadString(IDS_EDIT_DETAILS);
    SetWindowText(title);
  }
  return TRUE;
}

CString CUserDetailsDlg::BoxCaption() const { return mode_ == kEditUser ? "Edit Details" : "New User Details"; }

void CUserDetailsDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  CString caption = BoxCaption();
  std::string name = displayName_.str();
  const char* refusal = nullptr;
  if (name.find(';') != std::string::npos)
    refusal = "';' is an invalid character for the display name";
  else if (HoldsControlByte(name, true))
    refusal = "A display name cannot hold a control character";
  else if (name.empty())
    refusal = "Please enter a display name";
  if (refusal) {
    modal::ShowMessageBox(m_hWnd, refusal, caption, MB_TASKMODAL | MB_ICONEXCLAMATION);
    return;
  }
  if (!ValidateEmailAddress(this, caption, address_)) {
    GotoDlgCtrl(GetDlgItem(IDC_EMAIL_ADDRESS));
    return;
  }
  // Only the member gets the normalised name; the control keeps what was typed.
  displayName_ = NormaliseDisplayName(name).c_str();
  EndDialog(IDOK);
}

void CUserDetailsDlg::OnHelp() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(mode_ == kEditUser ? kEditHelpContext : kNewHelpContext);
}
