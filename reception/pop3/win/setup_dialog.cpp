#include "setup_dialog.h"

#include "password_store.h"
#include "pop3_app.h"
#include "pop3_resource.h"
#include "pop3_session.h"
#include "receive_setup.h"

namespace {

constexpr DWORD kProfileBuffer = 256;
constexpr DWORD kHelpContext = 962;
constexpr int kMaxPollTime = 1140;
constexpr const char* kNormal = "Normal";

}  // namespace

BEGIN_MESSAGE_MAP(CPOP3SetupDlg, CDialog)
ON_BN_CLICKED(IDC_SETUP_NORMAL, OnNormal)
ON_BN_CLICKED(IDC_SETUP_MIME, OnMimeSetup)
ON_BN_CLICKED(IDC_SETUP_HELP, OnHelpButton)
END_MESSAGE_MAP()

CPOP3SetupDlg::CPOP3SetupDlg(const char* userName, const char* section, const char* profileFile, CWnd* parent)
    : CDialog(IDD_POP3_SETUP, parent),
      profileFile_(profileFile ? profileFile : ""),
      userName_(userName ? userName : ""),
      section_(section ? section : "") {
  passProtocol_ = Read("PassProtocol", kNormal);
  passwordKey_ = MakePasswordKey(ModuleTitle(), profileFile_);
  hostName_ = Read("HostName", kDefaultHostName).c_str();
  leaveMail_ = static_cast<int>(GetPrivateProfileIntA(section_.c_str(), "LeaveMail", 0, profileFile_.c_str()));
  loginName_ = Read("LoginName", userName_.c_str()).c_str();
  password_ = ReadPassword(profileFile_.c_str(), section_.c_str(), "Password", "", passwordKey_).c_str();
  pollTime_ = static_cast<int>(GetPrivateProfileIntA(section_.c_str(), "PollTime", 10, profileFile_.c_str()));
}

std::string CPOP3SetupDlg::Read(const char* key, const char* defaultValue) const {
  char value[kProfileBuffer];
  GetPrivateProfileStringA(section_.c_str(), key, defaultValue, value, kProfileBuffer, profileFile_.c_str());
  return value;
}

void CPOP3SetupDlg::Write(const char* key, const std::string& value) const {
  WritePrivateProfileStringA(section_.c_str(), key, value.c_str(), profileFile_.c_str());
}

void CPOP3SetupDlg::WriteLogin(const char* hostName, const char* loginName, const char* password) const {
  Write("HostName", hostName);
  Write("LoginName", loginName);
  WritePassword(section_.c_str(), "Password", password, profileFile_.c_str(), passwordKey_);
}

BOOL CPOP3SetupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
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

void CPOP3SetupDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_SETUP_HOST, hostName_);
  DDX_Text(dx, IDC_SETUP_LOGIN, loginName_);
  DDX_Text(dx, IDC_SETUP_PASSWORD, password_);
  DDX_Check(dx, IDC_SETUP_LEAVE_MAIL, leaveMail_);
  DDX_Text(dx, IDC_SETUP_POLL_TIME, pollTime_);
  DDV_MinMaxInt(dx, pollTime_, 0, kMaxPollTime);
}

void CPOP3SetupDlg::OnNormal() {
  passProtocol_ = kNormal;
  EnablePassword(TRUE);
}

void CPOP3SetupDlg::OnMimeSetup() {
  CWnd* button = GetDlgItem(IDC_SETUP_MIME);
  button->EnableWindow(FALSE);
  mime::RunMimeReceiveSetup(profileFile_, section_, this);
  button->EnableWindow(TRUE);
}

void CPOP3SetupDlg::OnHelpButton() { ShowModuleHelp(kHelpContext); }

void CPOP3SetupDlg::OnCancel() {
  ShowModuleHelp(0, HELP_QUIT);
  EndDialog(IDCANCEL);
}

void CPOP3SetupDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!SendableLoginText(static_cast<const char*>(loginName_)) ||
      !SendableLoginText(static_cast<const char*>(password_))) {
    AfxMessageBox(kUnsendableLoginText, MB_OK | MB_ICONEXCLAMATION);
    GetDlgItem(SendableLoginText(static_cast<const char*>(loginName_)) ? IDC_SETUP_PASSWORD : IDC_SETUP_LOGIN)
        ->SetFocus();
    return;  // nothing written
  }
  WriteLogin(hostName_, loginName_, password_);
  Write("LeaveMail", leaveMail_ ? "1" : "0");
  Write("PollTime", std::to_string(pollTime_));
  Write("PassProtocol", passProtocol_);
  ShowModuleHelp(0, HELP_QUIT);
  EndDialog(IDOK);
}
