// CProgressDlg: the modeless box a long list operation shows while it runs. Its Cancel sets the caller's
// flag, which the operation reads after each step; each step also lets the program's windows answer. The
// owner stays disabled while the box stands.
#pragma once

#include "framework.h"

class CProgressDlg : public CDialog {
 public:
  CProgressDlg(CWnd* parent, int* cancel, int total, const char* title);
  ~CProgressDlg() override;

  void ShowProgress();
  // The next item, shown; then every waiting message is dispatched. WM_QUIT is posted again for the
  // program's own loop.
  void Step();
  void OnCancel() override;

  int Item() const { return item_; }

 private:
  int* cancel_;
  int total_;
  int item_ = 1;
  HWND owner_ = nullptr;
  bool ownerWasEnabled_ = false;
};
