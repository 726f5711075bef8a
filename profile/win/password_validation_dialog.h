// The password validation dialog: a changed profile password typed once more.
#pragma once

#include "framework.h"

class CPasswordValidationDlg : public CDialog {
 public:
  CPasswordValidationDlg(const CString& newPassword, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  CString newPassword_;
  CString typed_;
};
