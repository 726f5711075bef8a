// CSearchTextDlg: what the message list searches for (the subject, the sender's name, the body or the date)
// and whether letter case counts; the choices are kept in [message_search].
#pragma once

#include "placed_dialog.h"

class CSearchTextDlg : public CPlacedDialog {
 public:
  explicit CSearchTextDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override { EndDialog(2); }

  int kind_ = 0;  // 0 subject, 1 sender, 2 body, 3 date
  BOOL caseSensitive_ = FALSE;
  CString text_;  // at most 99 characters
};
