#include "splash_dialog.h"

#include "resource.h"

BOOL CSplashDlg::Create(CWnd* parent) { return CDialog::Create(IDD_SPLASH, parent); }

BOOL CSplashDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect rect;
  GetWindowRect(rect);
  int x = (::GetSystemMetrics(SM_CXSCREEN) - rect.Width()) / 2;
  int y = (::GetSystemMetrics(SM_CYSCREEN) - rect.Height()) / 2;
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  logo_.Attach(this, IDC_LOGO_BUTTON);
  return TRUE;
}
