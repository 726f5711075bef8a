#include "dialog_position.h"

#include "window_helpers.h"

void MoveDialogTo(CWnd* dialog, int x, int y) {
  CRect rect;
  dialog->GetWindowRect(rect);
  CPoint at = ClampToScreen(x, y, rect.Width(), rect.Height());
  dialog->SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}
