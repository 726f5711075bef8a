#include "logon_dialog.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "config_app.h"
#include "config_dialog.h"
#include "directory_path.h"
#include "new_user_dialog.h"
#include "profcpl_resource.h"
#include "profile_password.h"
#include "user_creation.h"

CLogonDlg::CLogonDlg(const std::string& programDirectory, CWnd* parent)
    : CDialog(IDD_LOGON, parent),
      programDirectory_(programDirectory),
      usersFileName_(AppletText(IDS_USERS_FILE)),
      usersSection_(AppletText(IDS_USERS_SECTION)),
      caption_(AppletText(IDS_CAPTION)),
      profileFileName_(AppletText(IDS_PROFILE_FILE)) {}

void CLogonDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_LOGON_NAME, loginName_);
  DDX_Text(dx, IDC_LOGON_PASSWORD, password_);
}

bool CLogonDlg::LocateUsersFile(profile::UsersFile& users) {
  profile::UserNames names{static_cast<const char*>(usersFileName_), static_cast<const char*>(usersSection_),
                           static_cast<const char*>(profileFileName_)};
  if (profile::UsersFile::Locate(programDirectory_, names, users)) return true;
  AppletBox(m_hWnd ? this : nullptr, "Unable to find Windows Directory", MB_OK | MB_ICONSTOP);
  return false;
}

int CLogonDlg::Box(const std::string& text, UINT type, const char* caption) {
  return AppletBox(this, text, type, caption);
}

void CLogonDlg::Reopen() { EnableWindow(TRUE); }

void CLogonDlg::ClearEdits() {
  loginName_.Empty();
  password_.Empty();
  UpdateData(FALSE);
  GotoDlgCtrl(GetDlgItem(IDC_LOGON_NAME));
}

void CLogonDlg::OnOK() {
  // A disabled dialog loses the focus: where it was decides what Enter means.
  HWND focus = ::GetFocus();
  EnableWindow(FALSE);
  LogOn(focus);
  if (m_hWnd && !IsWindowEnabled()) Reopen();
}

void CLogonDlg::OnCancel() { EndDialog(IDCANCEL); }

bool CLogonDlg::MakeNewUser(const profile::UsersFile& users, std::string& profilePath) {
  CNewUserDlg dialog(this, users, static_cast<const char*>(password_));
  if (dialog.DoModal() != IDOK) {
    ClearEdits();
    return false;
  }
  std::string directory = static_cast<const char*>(dialog.directory());
  std::string failure = profile::CreateUser(users, static_cast<const char*>(loginName_), directory,
                                            TheConfigApp().ProgramFile("SKELETON.PRF"));
  if (!failure.empty()) {
    Box(failure, MB_OK | MB_ICONEXCLAMATION);
    ClearEdits();
    return false;
  }
  profilePath = users.ProfileIn(directory);
  return true;
}

void CLogonDlg::LogOn(HWND focus) {
  UpdateData(TRUE);
  profile::UsersFile users("");
  if (!LocateUsersFile(users)) {
    EndDialog(IDCANCEL);
    return;
  }
  CWnd* nameEdit = GetDlgItem(IDC_LOGON_NAME);
  if (focus == nameEdit->m_hWnd) {
    // Enter in the name field goes on to the password.
    Reopen();
    ::SetFocus(focus);
    NextDlgCtrl();
    return;
  }
  Reopen();
  if (loginName_.IsEmpty()) {
    Box("Please enter your login name.", MB_OK | MB_ICONINFORMATION);
    GotoDlgCtrl(nameEdit);
    return;
  }
  std::string login = static_cast<const char*>(loginName_);
  std::string directory = users.DirectoryOf(login), profilePath;
  bool isNew = false;
  if (!directory.empty()) {
    profilePath = users.ProfileIn(directory);
  } else {
    char question[160];
    std::snprintf(question, sizeof question, "Profile details for \"%.40s\" not found.\nCreate a new User ?",
                  login.c_str());
    switch (Box(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
      case IDCANCEL:
        EndDialog(IDCANCEL);
        return;
      case IDYES:
        if (!MakeNewUser(users, profilePath)) return;
        isNew = true;
        break;
      default:
        ClearEdits();
        return;
    }
  }

  struct _stat status;
  if (_stat(profilePath.c_str(), &status) != 0) {
    if (errno != ENOENT) {
      Box("Unable to check access details for\n\"" + profilePath + "\"", MB_OK | MB_ICONEXCLAMATION);
      EndDialog(IDCANCEL);
      return;
    }
    if (Box("\"" + profilePath + "\" Doesn't exist.\nDo you want to create it ?", MB_YESNO | MB_ICONQUESTION) !=
            IDYES ||
        !mime::CreateDirectoryPath(m_hWnd, profilePath, caption_)) {
      EndDialog(IDCANCEL);
      return;
    }
    std::string failure = profile::CopySkeletonProfile(TheConfigApp().ProgramFile("SKELETON.PRF"), profilePath);
    if (failure.empty())
      isNew = true;
    else
      Box(failure, MB_OK | MB_ICONEXCLAMATION);
  }

  if (!isNew) {
    profile::PasswordFailure failure;
    if (!profile::CheckProfilePassword(profilePath, static_cast<const char*>(password_), failure)) {
      if (!failure.text.empty()) AppletBox(nullptr, failure.text, MB_OK | MB_ICONEXCLAMATION, failure.caption.c_str());
      Box("Login Incorrect, Please try again", MB_OK | MB_ICONEXCLAMATION, "Warning");
      password_.Empty();
      SetDlgItemText(IDC_LOGON_PASSWORD, "");
      GotoDlgCtrl(GetDlgItem(IDC_LOGON_PASSWORD));
      return;
    }
  }

  CSubsystemConfigDlg config(login, static_cast<const char*>(password_), profilePath, isNew, this);
  config.DoModal();
  EndDialog(IDOK);
}
