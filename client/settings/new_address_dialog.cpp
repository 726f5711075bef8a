#include "new_address_dialog.h"

#include "address_check.h"
#include "address_check_box.h"
#include "fx_ddx.h"
#include "modal.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CNewAddressDlg, CDialog)
ON_BN_CLICKED(IDC_USE_IT, OnUseIt)
END_MESSAGE_MAP()

namespace {

const int kFieldLimit = 80;

}  // namespace

CNewAddressDlg::CNewAddressDlg(CWnd* parent) : CDialog(IDD_NEW_ADDRESS, parent) {}

void CNewAddressDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_NEW_ADDRESS_NAME, name_);
  DDV_MaxChars(dx, name_, kFieldLimit);
  DDX_Text(dx, IDC_NEW_ADDRESS_ADDRESS, address_);
  DDV_MaxChars(dx, address_, kFieldLimit);
}

void CNewAddressDlg::OnOK() { EndIfAccepted("New Address Book Entry", kAddName); }

void CNewAddressDlg::OnUseIt() { EndIfAccepted("New Address Entry", kUseIt); }

void CNewAddressDlg::EndIfAccepted(const char* caption, int result) {
  if (!UpdateData(TRUE)) return;
  if (HoldsControlByte(name_.str(), true)) {
    modal::ShowMessageBox(m_hWnd, "A display name cannot hold a control character", caption,
                          MB_TASKMODAL | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(IDC_NEW_ADDRESS_NAME));
    return;
  }
  if (ValidateEmailAddress(this, caption, address_) == 1) {
    EndDialog(result);
    return;
  }
  GotoDlgCtrl(GetDlgItem(IDC_NEW_ADDRESS_ADDRESS));
}
