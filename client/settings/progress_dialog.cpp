#include "progress_dialog.h"

#include "resource.h"

CProgressDlg::CProgressDlg(CWnd* parent, int* cancel, int total, const char* title)
    : CDialog(IDD_PROGRESS, parent), cancel_(cancel), total_(total) {
  if (cancel_) *cancel_ = 0;
  if (!Create(IDD_PROGRESS, parent)) return;
  owner_ = ::GetWindow(m_hWnd, GW_OWNER);
  if (owner_) ownerWasEnabled_ = !::EnableWindow(owner_, FALSE);
  EnableWindow(TRUE);
  SetFocus();
  SetWindowText(title);
  ShowProgress();
}

CProgressDlg::~CProgressDlg() {
  // The owner comes back before the box goes, so that the activation returns to it.
  if (owner_ && ownerWasEnabled_ && ::IsWindow(owner_)) ::EnableWindow(owner_, TRUE);
  if (m_hWnd) DestroyWindow();
}

void CProgressDlg::ShowProgress() {
  if (!m_hWnd) return;
  CString text;
  text.Format("Processing: %s%i of %i", " ", item_, total_);
  SetDlgItemText(IDC_PROGRESS_ITEM, text);
  long percent = total_ > 0 ? static_cast<long>(item_ - 1) * 100 / total_ : 0;
  text.Format("Completed: %li%%", percent);
  SetDlgItemText(IDC_PROGRESS_PERCENT, text);
}

void CProgressDlg::Step() {
  ++item_;
  ShowProgress();
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (m_hWnd && ::IsDialogMessageA(m_hWnd, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

void CProgressDlg::OnCancel() {
  if (cancel_) *cancel_ = 1;
  if (owner_ && ownerWasEnabled_ && ::IsWindow(owner_)) ::EnableWindow(owner_, TRUE);
  owner_ = nullptr;
  DestroyWindow();
}
