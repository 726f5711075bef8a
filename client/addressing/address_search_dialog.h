// CAddressSearchDlg: finds an entry of the address book dialog's list by user name or e-mail address.
#pragma once

#include "framework.h"

class CAddressSearchDlg : public CDialog {
 public:
  CAddressSearchDlg(CListBox* list, CWnd* addressEdit, int x, int y, CWnd* parent);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSearchNext();
  void OnHelp();
  // Searches from the first selected entry plus the offset; true when found or when there is nothing to do.
  bool SearchNext(int offset);

  CListBox* list_;
  CWnd* addressEdit_;
  CString text_;
  int onUserName_ = 1;
  int atStart_ = 0;
  int x_, y_;

 private:
  void ReadFields();
  DECLARE_MESSAGE_MAP()
};
