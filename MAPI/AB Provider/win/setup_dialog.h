// The address book's setup dialog: the directory of the container file, made with an empty container file
// when missing and written to the provider's profile section as AddressRoot.
#pragma once

#include <string>

#include "framework.h"

class CBookSetupDlg : public CDialog {
 public:
  CBookSetupDlg(const char* userName, const char* section, const char* profilePath, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  bool Refuse(const char* text);

  std::string userName_, section_, profilePath_;
  std::string initialDirectory_;  // empty: the profile's directory is suggested
};
