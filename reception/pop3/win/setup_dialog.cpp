#include "setup_dialog.h"

#include "password_store.h"
#include "reception_app.h"
#include "pop3_resource.h"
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
      m_profileFile(profileFile ? profileFile : ""),
      m_userName(userName ? userName : ""),
      m_section(section ? section : "") {
  m_passProtocol = Read("PassProtocol", kNormal);
  m_passwordKey = MakePasswordKey(ModuleTitle(), m_profileFile);
  m_hostName = Read("HostName", kDefaultHostName).c_str();
  m_leaveMail = static_cast<int>(GetPrivateProfileIntA(m_section.c_str(), "LeaveMail", 0, m_profileFile.c_str()));
  m_loginName = Read("LoginName", m_userName.c_str()).c_str();
  m_password = ReadPassword(m_profileFile.c_str(), m_section.c_str(), "Password", "", m_passwordKey).c_str();
  m_pollTime = static_cast<int>(GetPrivateProfileIntA(m_section.c_str(), "PollTime", 10, m_profileFile.c_str()));
}

std::string CPOP3SetupDlg::Read(const char* key, const char* defaultValue) const {
  char value[kProfileBuffer];
  GetPrivateProfileStringA(m_section.c_str(), key, defaultValue, value, kProfileBuffer, m_profileFile.c_str());
  return value;
}

void CPOP3SetupDlg::Write(const char* key, const std::string& value) const {
  WritePrivateProfileStringA(m_section.c_str(), key, value.c_str(), m_profileFile.c_str());
}

void CPOP3SetupDlg::WriteLogin(const char* hostName, const char* loginName, const char* password) const {
  Write("HostName", hostName);
  Write("LoginName", loginName);
  WritePassword(m_section.c_str(), "Password", password, m_profileFile.c_str(), m_passwordKey);
}

BOOL CPOP3SetupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Only the plain login is offered; the other protocols stay disabled.
  m_passProtocol = kNormal;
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
  DDX_Text(dx, IDC_SETUP_HOST, m_hostName);
  DDX_Text(dx, IDC_SETUP_LOGIN, m_loginName);
  DDX_Text(dx, IDC_SETUP_PASSWORD, m_password);
  DDX_Check(dx, IDC_SETUP_LEAVE_MAIL, m_leaveMail);
  DDX_Text(dx, IDC_SETUP_POLL_TIME, m_pollTime);
  DDV_MinMaxInt(dx, m_pollTime, 0, kMaxPollTime);
}

void CPOP3SetupDlg::OnNormal() {
  m_passProtocol = kNormal;
  EnablePassword(TRUE);
}

void CPOP3SetupDlg::OnMimeSetup() {
  CWnd* button = GetDlgItem(IDC_SETUP_MIME);
  button->EnableWindow(FALSE);
  RunMimeReceiveSetup(m_profileFile, m_section, this);
  button->EnableWindow(TRUE);
}

void CPOP3SetupDlg::OnHelpButton() { ShowModuleHelp(kHelpContext); }

void CPOP3SetupDlg::OnCancel() {
  ShowModuleHelp(0, HELP_QUIT);
  EndDialog(IDCANCEL);
}

void CPOP3SetupDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  WriteLogin(m_hostName, m_loginName, m_password);
  Write("LeaveMail", m_leaveMail ? "1" : "0");
  Write("PollTime", std::to_string(m_pollTime));
  Write("PassProtocol", m_passProtocol);
  ShowModuleHelp(0, HELP_QUIT);
  EndDialog(IDOK);
}
