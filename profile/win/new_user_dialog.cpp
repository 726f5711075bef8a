#include "new_user_dialog.h"

#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "config_app.h"
#include "directory_path.h"
#include "dos_path.h"
#include "profcpl_resource.h"
#include "profile_password.h"
#include "profile_paths.h"

namespace {

constexpr DWORD kNewUserHelpContext = 897;

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

BEGIN_MESSAGE_MAP(CNewUserDlg, CDialog)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
END_MESSAGE_MAP()

CNewUserDlg::CNewUserDlg(CWnd* parent, const profile::UsersFile& users, const std::string& password)
    : CDialog(IDD_NEW_USER, parent), caption_(AppletText(IDS_CAPTION)), users_(users), password_(password) {}

void CNewUserDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_NEW_USER_DIRECTORY, directory_);
}

int CNewUserDlg::Box(const std::string& text, UINT type) { return AppletBox(this, text, type); }

void CNewUserDlg::OnHelp() { WinHelp(kNewUserHelpContext); }

void CNewUserDlg::OnCancel() {
  WinHelp(0, HELP_QUIT);
  EndDialog(IDCANCEL);
}

bool CNewUserDlg::MayTakeOver(const std::string& path, const std::string& profilePath) {
  std::string owner = users_.LoginOfDirectory(path);
  if (owner.empty() && !profile::HasProfilePassword(profilePath)) return true;
  profile::PasswordFailure failure;
  if (profile::CheckProfilePassword(profilePath, password_, failure)) return true;
  if (!failure.text.empty()) AppletBox(nullptr, failure.text, MB_OK | MB_ICONEXCLAMATION, failure.caption.c_str());
  std::string whose = owner.empty() ? std::string("another user") : "the user \"" + owner + "\"";
  Box("These user configuration details belong to " + whose +
          ".\nThey can be used only with their password: log on with it to use them.",
      MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CNewUserDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(directory_, sizeof full, full, nullptr);
  std::string path(full, length && length < sizeof full ? length : 0);
  // The full path keeps a trailing backslash that the status call would not take, but for a drive's root.
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  std::string checked = path;
  if (path.empty() || mime::ValidateDosPath(checked, 1) != 0) {
    Box("You have not entered a valid path/filename", MB_OK | MB_ICONEXCLAMATION);
    return;
  }

  struct _stat status;
  if (_stat(path.c_str(), &status) == 0) {
    if (Box(Quoted(path) + "\nAlready exists. Still use it ?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    std::string profilePath = profile::PathInDirectory(path, "USER.PRF");
    if (GetFileAttributesA(profilePath.c_str()) != INVALID_FILE_ATTRIBUTES) {
      if (Box("This directory already contains user configuration details.\nAre you sure you want to overwite them ?",
              MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
      if (!MayTakeOver(path, profilePath)) return;
    }
  } else if (errno == ENOENT) {
    if (Box("\"" + path + " Doesn't exist.\nDo you want to create it ?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    if (!mime::CreateDirectoryPath(m_hWnd, profile::PathInDirectory(path, ""), caption_)) return;
    if (_stat(path.c_str(), &status) != 0) {
      Box("Unable to check the directory details for\n" + Quoted(path), MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  } else {
    Box("Unable to check the directory details for\n" + Quoted(path), MB_OK | MB_ICONEXCLAMATION);
    return;
  }

  if (!(status.st_mode & _S_IFDIR)) {
    Box(Quoted(path) + "\nIs not a Directory", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (_access(path.c_str(), 2) != 0) {
    Box(Quoted(path) + "\nIs not Writeable", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (_access(path.c_str(), 4) != 0) {
    Box(Quoted(path) + "\nIs not a Directory", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  directory_ = path.c_str();
  WinHelp(0, HELP_QUIT);
  EndDialog(IDOK);
}
