// The MIME receive setup dialog: the two configuration files, the order in which alternatives are chosen
// and the non-conformity warnings, read from and written to the MIME_ keys of one profile section.
#pragma once

#include "framework.h"

#include <string>

namespace mime {

class CMimeReceiveSetupDlg : public CDialog {
 public:
  CMimeReceiveSetupDlg(std::string profileFile, std::string section, CWnd* parent);

  // Reads the keys (and, on a first setup, writes the system file's default); then the dialog.
  INT_PTR DoModal() override;

  CString systemFile;
  CString userFile;
  int nonConformityOff = 0;
  int alternativeOrder = 1;  // 0: table order, 1: message order

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnHelpButton();
  DECLARE_MESSAGE_MAP()

 private:
  std::string Get(const char* key, const char* defaultValue) const;
  void Put(const char* key, const std::string& value) const;
  void CheckFileName(CDataExchange* dx, int id, const CString& name);

  std::string profileFile_;
  std::string section_;
  long warningFlags_ = -1;
};

// 1 when the user confirmed with OK, 0 otherwise.
int RunMimeReceiveSetup(const std::string& profileFile, const std::string& section, CWnd* parent);

}  // namespace mime
