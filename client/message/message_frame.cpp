#include "message_frame.h"

IMPLEMENT_DYNAMIC(CMessageFrame, CMDIChildWnd)

BOOL CMessageFrame::HeaderHasSelection() {
  CWnd* field = HeaderControl(focusId_);
  if (!field) return FALSE;
  DWORD selection = static_cast<DWORD>(field->SendMessage(EM_GETSEL));
  return LOWORD(selection) != HIWORD(selection);
}

void CMessageFrame::HeaderEdit(UINT message) {
  if (CWnd* field = HeaderControl(focusId_)) field->SendMessage(message);
}
