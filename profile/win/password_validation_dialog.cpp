#include "password_validation_dialog.h"

#include "config_app.h"
#include "profcpl_resource.h"

CPasswordValidationDlg::CPasswordValidationDlg(const CString& newPassword, CWnd* parent)
    : CDialog(IDD_PASSWORD_VALIDATION, parent), newPassword_(newPassword) {}

void CPasswordValidationDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_VALIDATION_PASSWORD, typed_);
}

void CPasswordValidationDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (typed_ != newPassword_) {
    AppletBox(this, "Password incorrect, please try again", MB_OK | MB_ICONEXCLAMATION, "Password Validation");
    return;
  }
  EndDialog(IDOK);
}
