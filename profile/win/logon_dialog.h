// The logon dialog: a login name and a password, the user's profile found through the users file (or a
// new user or a missing profile made), the profile password checked, then the configuration dialog.
#pragma once

#include <string>

#include "framework.h"
#include "users_file.h"

class CLogonDlg : public CDialog {
 public:
  CLogonDlg(const std::string& programDirectory, CWnd* parent);

  // The users file of the program directory; false after the box that says there is no Windows directory.
  bool LocateUsersFile(profile::UsersFile& users);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  // Runs the steps of one OK; the dialog is disabled meanwhile and enabled again by Reopen before any box
  // that leaves it open.
  void LogOn(HWND focus);
  void Reopen();
  void ClearEdits();
  // A new user through the new-user dialog; false when none was made (the edits are then cleared).
  bool MakeNewUser(const profile::UsersFile& users, std::string& profilePath);
  int Box(const std::string& text, UINT type, const char* caption = nullptr);

  std::string programDirectory_;
  CString usersFileName_, usersSection_, caption_, profileFileName_;
  CString password_, loginName_;
};
