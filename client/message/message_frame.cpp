/*
 * Supplies the default header editing of a message window, which acts on the control that focusId_
 * maps to, and the painting of its band. Without such a control, the edit calls do nothing.
 */
#include "message_frame.h"

#include "window_helpers.h"

IMPLEMENT_DYNAMIC(CMessageFrame, CMDIChildWnd)

BOOL CMessageFrame::HeaderHasSelection() {
  CWnd* field = HeaderControl(focusId_);
  if (!field) return FALSE;
  // EM_GETSEL packs the start in the low word and the end in the high word; equal words mean a
  // bare caret.
  DWORD selection = static_cast<DWORD>(field->SendMessage(EM_GETSEL));
  return LOWORD(selection) != HIWORD(selection);
}

void CMessageFrame::HeaderEdit(UINT message) {
  if (CWnd* field = HeaderControl(focusId_)) field->SendMessage(message);
}

void CMessageFrame::PaintBand(int bandHeight, const std::vector<BandLabel>& labels) {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(client);
  Draw3DFrame(&dc, client, bandHeight);
  COLORREF text = dc.SetTextColor(RGB(0, 0, 255));
  COLORREF back = dc.SetBkColor(RGB(192, 192, 192));
  HGDIOBJ font = ::SelectObject(dc.m_hDC, ::GetStockObject(ANSI_VAR_FONT));
  // Each label is copied because DrawText takes a writable rectangle.
  for (BandLabel label : labels) {
    CString caption = LoadedString(label.text);
    ::DrawTextA(dc.m_hDC, caption, caption.GetLength(), &label.rect, DT_LEFT | DT_SINGLELINE);
  }
  ::SelectObject(dc.m_hDC, font);
  dc.SetTextColor(text);
  dc.SetBkColor(back);
}
