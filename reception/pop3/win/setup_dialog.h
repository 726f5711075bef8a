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

  std::string m_profileFile, m_userName, m_section, m_passProtocol;
  PasswordKey m_passwordKey;
  CString m_hostName, m_loginName, m_password;
  int m_leaveMail = 0;
  int m_pollTime = 10;
};
