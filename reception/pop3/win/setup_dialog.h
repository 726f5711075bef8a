// The POP3 setup dialog: the host, the login, the stored password, whether mail stays on the host and the
// poll time, read from and written to the module's profile section.
#pragma once
#include <string>

#include "framework.h"
#include "password_cipher.h"

class CPOP3SetupDlg : public CDialog {
 public:
  CPOP3SetupDlg(const char* userName, const char* section, const char* profileFile, CWnd* parent);

  // Writes HostName, LoginName and the enciphered Password, without showing anything.
  void WriteLogin(const char* hostName, const char* loginName, const char* password) const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnNormal();
  void OnMimeSetup();
  void OnHelpButton();
  DECLARE_MESSAGE_MAP()

 private:
  std::string Read(const char* key, const char* defaultValue) const;
  void Write(const char* key, const std::string& value) const;
  void EnablePassword(BOOL enable);

  std::string profileFile_, userName_, section_, passProtocol_;
  PasswordKey passwordKey_;
  CString hostName_, loginName_, password_;
  int leaveMail_ = 0;
  int pollTime_ = 10;
};
