// The SMTP setup dialog: the mail server that takes the outgoing mail, read from and written to the
// module's profile section.
#pragma once
#include <string>

#include "framework.h"

class CSMTPSetupDlg : public CDialog {
 public:
  CSMTPSetupDlg(const char* section, const char* profileFile, CWnd* parent);

  // Writes HostName without showing anything.
  void WriteHost(const char* hostName) const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelpButton();
  DECLARE_MESSAGE_MAP()

 private:
  std::string profileFile_, section_;
  CString hostName_;
};
