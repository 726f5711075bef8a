// The POP3 setup dialog: the reception modules' setup with the password protocol, which stays "Normal".
#pragma once
#include <string>

#include "reception_setup_dialog.h"

class CPOP3SetupDlg : public CReceptionSetupDlg {
 public:
  CPOP3SetupDlg(const char* userName, const char* section, const char* profileFile, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnNormal();
  void WriteOwnKeys() override;
  DECLARE_MESSAGE_MAP()

 private:
  void EnablePassword(BOOL enable);

  std::string passProtocol_;
};
