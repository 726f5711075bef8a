/*
 * Lets the user choose the address book directory, creates it with a container file and records it
 * in the profile. OnInitDialog proposes a directory and OnOK does the work in order: full path,
 * validation, directories, container file, profile entry. The profile is written last, so it does
 * not name a directory whose setup failed. A refusal leaves the dialog open for another try.
 */
#include "setup_dialog.h"

#include <io.h>

#include <cstdio>

#include "book_resource.h"
#include "directory_path.h"
#include "dos_path.h"

namespace {

constexpr DWORD kRootBuffer = 254;
constexpr DWORD kFullPathBuffer = 256;
constexpr DWORD kSetupHelpContext = 992;
constexpr char kBoxCaption[] = "Create Address Book";
constexpr char kDirectoryCaption[] = "Address Book Setup";

std::string WithBackslash(const std::string& path) { return !path.empty() && path.back() == '\\' ? path : path + "\\"; }

}  // namespace

BEGIN_MESSAGE_MAP(CBookSetupDlg, CDialog)
ON_BN_CLICKED(IDC_BOOK_SETUP_HELP, OnHelp)
END_MESSAGE_MAP()

CBookSetupDlg::CBookSetupDlg(const char* userName, const char* section, const char* profilePath, CWnd* parent)
    : CDialog(IDD_BOOK_SETUP, parent),
      userName_(userName ? userName : ""),
      section_(section ? section : ""),
      profilePath_(profilePath ? profilePath : "") {}

BOOL CBookSetupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  std::string suggestion = initialDirectory_;
  if (suggestion.empty()) {
    size_t slash = profilePath_.rfind('\\');
    // "C:\MAIL\USER.PRF" suggests "C:\MAIL". A path of three characters or fewer, such as "C:\",
    // is kept whole.
    suggestion = profilePath_.size() > 3 && slash != std::string::npos ? profilePath_.substr(0, slash) : profilePath_;
  }
  char root[kRootBuffer] = "";
  GetPrivateProfileStringA(section_.c_str(), "AddressRoot", suggestion.c_str(), root, sizeof root,
                           profilePath_.c_str());
  // The profile call falls back to the suggestion when the key is missing; this test covers a key
  // that is present but empty.
  SetDlgItemText(IDC_BOOK_DIRECTORY, root[0] != '\0' ? root : suggestion.c_str());
  return TRUE;
}

bool CBookSetupDlg::Refuse(const char* text) {
  MessageBox(text, kBoxCaption, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CBookSetupDlg::OnOK() {
  char typed[kFullPathBuffer] = "", full[kFullPathBuffer] = "";
  GetDlgItemText(IDC_BOOK_DIRECTORY, typed, sizeof typed);
  DWORD length = GetFullPathNameA(typed, sizeof full, full, nullptr);
  // On success the length excludes the terminator; for a buffer too small it is the size needed.
  // So 255 characters pass and 256 or more are refused.
  if (length == 0 || length >= sizeof full) {
    Refuse("Invalid Path");
    return;
  }
  // A relative entry is shown as the full path that will be used.
  SetDlgItemText(IDC_BOOK_DIRECTORY, full);
  std::string path = full, checked = full;
  if (mime::ValidateDosPath(checked, mime::kDosExtensionAllowed) != mime::kDosNameValid) {
    Refuse("Invalid Path");
    return;
  }
  if (!mime::CreateDirectoryPath(m_hWnd, WithBackslash(path), kDirectoryCaption)) {
    Refuse("Error Creating Address Book With Selected Path");
    return;
  }
  // "C:\BOOK" gives "C:\BOOK\0.abc" and "C:\" gives "C:\0.abc", without a doubled backslash.
  std::string container = WithBackslash(path) + "0.abc";
  // Mode 0 asks just whether the file exists. An existing book must skip the open below, since
  // "wb" would empty it.
  if (_access(container.c_str(), 0) != 0) {
    FILE* file = std::fopen(container.c_str(), "wb");
    if (file == nullptr) {
      Refuse("Unable To Create Local Address Book");
      return;
    }
    std::fclose(file);
  }
  if (!WritePrivateProfileStringA(section_.c_str(), "AddressRoot", path.c_str(), profilePath_.c_str())) {
    Refuse("Unable To Write To USER.PRF");
    return;
  }
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, profilePath_.c_str());  // writes the cached profile out
  EndDialog(IDOK);
}

void CBookSetupDlg::OnHelp() { ::WinHelpA(m_hWnd, "CORVAN.HLP", HELP_CONTEXT, kSetupHelpContext); }
