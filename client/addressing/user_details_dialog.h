// CUserDetailsDlg: one mail user's display name and e-mail address, for a new user or an existing one
// (mode kEditUser). OK checks both; the display name is stored normalised.
#pragma once

#include "framework.h"

class CUserDetailsDlg : public CDialog {
 public:
  static constexpr int kEditUser = 25;

  CUserDetailsDlg(const char* address, const char* displayName, int x, int y, CWnd* parent);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnHelp();

  int x_, y_;
  int mode_ = 0;
  CString address_;
  CString displayName_;

 private:
  CString BoxCaption() const;
  DECLARE_MESSAGE_MAP()
};
