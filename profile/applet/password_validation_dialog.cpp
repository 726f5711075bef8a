/*
 * Has the user retype the new password and closes with IDOK only when both match exactly, case
 * included; a mismatch shows a box and leaves the dialog open for another try.
 */
#include "password_validation_dialog.h"

#include "config_app.h"
#include "profcpl_resource.h"

CPasswordValidationDlg::CPasswordValidationDlg(const CString& newPassword, CWnd* parent)
    : CDialog(IDD_PASSWORD_VALIDATION, parent), m_newPassword(newPassword) {}

void CPasswordValidationDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_VALIDATION_PASSWORD, m_typed);
}

void CPasswordValidationDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_typed != m_newPassword) {
    AppletBox(this, "Password incorrect, please try again", MB_OK | MB_ICONEXCLAMATION, "Password Validation");
    return;
  }
  EndDialog(IDOK);
}
