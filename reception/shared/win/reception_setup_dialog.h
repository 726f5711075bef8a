// The setup dialog of a reception module: the host, the login, the stored password, whether mail stays on
// the host and the poll time, read from and written to the module's profile section. A module gives the
// template and its control ids, and adds keys of its own.
#pragma once
#include <string>

#include "framework.h"
#include "password_cipher.h"

struct SetupDialogLayout {
  UINT templateId;
  int host, login, password, leaveMail, pollTime, mime, help;
  int leaveMailDefault;  // when the section has no LeaveMail
  DWORD helpContext;
};

class CReceptionSetupDlg : public CDialog {
 public:
  CReceptionSetupDlg(const SetupDialogLayout& layout, const char* userName, const char* section,
                     const char* profileFile, CWnd* parent);

  // Runs the dialog on a white background, as the transport's setup shows it, and goes back to grey.
  void RunForSetup();
  // Writes HostName, LoginName and the enciphered Password, without showing anything.
  void WriteLogin(const char* hostName, const char* loginName, const char* password) const;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  // After the keys above on OK: the module's own.
  virtual void WriteOwnKeys() {}

  std::string Read(const char* key, const char* defaultValue) const;
  void Write(const char* key, const std::string& value) const;

 private:
  void OnMimeSetup();

  SetupDialogLayout layout_;
  std::string profileFile_, userName_, section_;
  PasswordKey passwordKey_;
  CString hostName_, loginName_, password_;
  int leaveMail_ = 0;
  int pollTime_ = 10;
};
