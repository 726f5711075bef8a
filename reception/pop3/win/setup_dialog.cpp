#include "setup_dialog.h"

#include "pop3_resource.h"

namespace {

constexpr DWORD kHelpContext = 962;
constexpr const char* kNormal = "Normal";

// clang-format off
const SetupDialogLayout kLayout = {
    IDD_POP3_SETUP,
    IDC_SETUP_HOST, IDC_SETUP_LOGIN, IDC_SETUP_PASSWORD, IDC_SETUP_LEAVE_MAIL, IDC_SETUP_POLL_TIME,
    IDC_SETUP_MIME, IDC_SETUP_HELP,
    0,  // LeaveMail unchecked on a fresh section, though the logon's default leaves mail on the host
    kHelpContext};
// clang-format on

}  // namespace

BEGIN_MESSAGE_MAP(CPOP3SetupDlg, CReceptionSetupDlg)
ON_BN_CLICKED(IDC_SETUP_NORMAL, OnNormal)
END_MESSAGE_MAP()

CPOP3SetupDlg::CPOP3SetupDlg(const char* userName, const char* section, const char* profileFile, CWnd* parent)
    : CReceptionSetupDlg(kLayout, userName, section, profileFile, parent) {
  passProtocol_ = Read("PassProtocol", kNormal);
}

BOOL CPOP3SetupDlg::OnInitDialog() {
  CReceptionSetupDlg::OnInitDialog();
  // Only the plain login is offered; the other protocols stay disabled.
  passProtocol_ = kNormal;
  CheckRadioButton(IDC_SETUP_NORMAL, IDC_SETUP_APOP, IDC_SETUP_NORMAL);
  GetDlgItem(IDC_SETUP_RPOP)->EnableWindow(FALSE);
  GetDlgItem(IDC_SETUP_APOP)->EnableWindow(FALSE);
  EnablePassword(TRUE);
  return TRUE;
}

void CPOP3SetupDlg::EnablePassword(BOOL enable) {
  GetDlgItem(IDC_SETUP_PASSWORD)->EnableWindow(enable);
  GetDlgItem(IDC_SETUP_PASSWORD_LABEL)->EnableWindow(enable);
}

void CPOP3SetupDlg::OnNormal() {
  passProtocol_ = kNormal;
  EnablePassword(TRUE);
}

void CPOP3SetupDlg::WriteOwnKeys() { Write("PassProtocol", passProtocol_); }
