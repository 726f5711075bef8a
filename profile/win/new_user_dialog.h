// The new-user dialog: the directory where a new user's files are kept, made when it is missing and
// checked for a profile that is already there.
#pragma once

#include <string>

#include "framework.h"
#include "users_file.h"

class CNewUserDlg : public CDialog {
 public:
  // `password` is the one given at logon: it is what takes over a guarded profile in the directory.
  CNewUserDlg(CWnd* parent, const profile::UsersFile& users, const std::string& password);

  // On OK: the full path that was accepted.
  const CString& directory() const { return directory_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  // False (after a box) when the directory's profile belongs to a listed user or has a password digest,
  // and the logon password is not that profile's.
  bool MayTakeOver(const std::string& path, const std::string& profilePath);
  int Box(const std::string& text, UINT type);

  CString directory_;
  CString caption_;
  const profile::UsersFile& users_;
  std::string password_;
};
