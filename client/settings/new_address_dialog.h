// CNewAddressDlg: "Name not found in Address Book". A name typed in a compose window that the address book
// does not know is added to the book (kAddName) or used as typed (kUseIt) once its address passes the
// address check; Cancel gives 2.
#pragma once

#include "framework.h"

class CNewAddressDlg : public CDialog {
 public:
  static constexpr int kAddName = 1;
  static constexpr int kUseIt = 7;

  explicit CNewAddressDlg(CWnd* parent = nullptr);

  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnUseIt();

  CString address_;
  CString name_;

 private:
  void EndIfAccepted(const char* caption, int result);
  DECLARE_MESSAGE_MAP()
};
