#include "reception_setup_dialog.h"

#include "password_store.h"
#include "receive_setup.h"
#include "reception_app.h"
#include "session_host.h"

namespace {

constexpr DWORD kProfileBuffer = 256;
constexpr int kMaxPollTime = 1140;
const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

CReceptionSetupDlg::CReceptionSetupDlg(const SetupDialogLayout& layout, const char* userName, const char* section,
                                       const char* profileFile, CWnd* parent)
    : CDialog(layout.templateId, parent),
      layout_(layout),
      profileFile_(profileFile ? profileFile : ""),
      userName_(userName ? userName : ""),
      section_(section ? section : "") {
  passwordKey_ = MakePasswordKey(ModuleTitle(), profileFile_);
  hostName_ = Read("HostName", kDefaultHostName).c_str();
  leaveMail_ = static_cast<int>(
      GetPrivateProfileIntA(section_.c_str(), "LeaveMail", layout_.leaveMailDefault, profileFile_.c_str()));
  loginName_ = Read("LoginName", userName_.c_str()).c_str();
  password_ = ReadPassword(profileFile_.c_str(), section_.c_str(), "Password", "", passwordKey_).c_str();
  pollTime_ = static_cast<int>(GetPrivateProfileIntA(section_.c_str(), "PollTime", 10, profileFile_.c_str()));
}

std::string CReceptionSetupDlg::Read(const char* key, const char* defaultValue) const {
  char value[kProfileBuffer];
  GetPrivateProfileStringA(section_.c_str(), key, defaultValue, value, kProfileBuffer, profileFile_.c_str());
  return value;
}

void CReceptionSetupDlg::Write(const char* key, const std::string& value) const {
  WritePrivateProfileStringA(section_.c_str(), key, value.c_str(), profileFile_.c_str());
}

void CReceptionSetupDlg::RunForSetup() {
  SetModuleDialogColour(kWhite);
  try {
    DoModal();
  } catch (...) {
    AfxReportCaughtException();
  }
  SetModuleDialogColour(kGrey);
}

void CReceptionSetupDlg::WriteLogin(const char* hostName, const char* loginName, const char* password) const {
  Write("HostName", hostName);
  Write("LoginName", loginName);
  WritePassword(section_.c_str(), "Password", password, profileFile_.c_str(), passwordKey_);
}

BOOL CReceptionSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == layout_.mime) {
    OnMimeSetup();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == layout_.help) {
    ShowModuleHelp(layout_.helpContext);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CReceptionSetupDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, layout_.host, hostName_);
  DDX_Text(dx, layout_.login, loginName_);
  DDX_Text(dx, layout_.password, password_);
  DDX_Check(dx, layout_.leaveMail, leaveMail_);
  DDX_Text(dx, layout_.pollTime, pollTime_);
  DDV_MinMaxInt(dx, pollTime_, 0, kMaxPollTime);
}

void CReceptionSetupDlg::OnMimeSetup() {
  CWnd* button = GetDlgItem(layout_.mime);
  button->EnableWindow(FALSE);
  mime::RunMimeReceiveSetup(profileFile_, section_, this);
  button->EnableWindow(TRUE);
}

void CReceptionSetupDlg::OnCancel() {
  ShowModuleHelp(0, HELP_QUIT);
  EndDialog(IDCANCEL);
}

void CReceptionSetupDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!SendableLoginText(static_cast<const char*>(loginName_)) ||
      !SendableLoginText(static_cast<const char*>(password_))) {
    AfxMessageBox(kUnsendableLoginText, MB_OK | MB_ICONEXCLAMATION);
    GetDlgItem(SendableLoginText(static_cast<const char*>(loginName_)) ? layout_.password : layout_.login)->SetFocus();
    return;  // nothing written
  }
  WriteLogin(hostName_, loginName_, password_);
  Write("LeaveMail", leaveMail_ ? "1" : "0");
  Write("PollTime", std::to_string(pollTime_));
  WriteOwnKeys();
  ShowModuleHelp(0, HELP_QUIT);
  EndDialog(IDOK);
}
