/*
 * Sizes a dialog's button to the program icon and paints it. Attach subclasses the control, after
 * which Windows' erase and draw messages arrive here; DrawItem composes the picture in a memory
 * bitmap and stretches it onto the button. The margins in Attach and DrawItem belong together.
 */
#include "logo_button.h"

#include "resource.h"

BOOL CLogoButton::Attach(CDialog* dialog, UINT id) {
  if (!SubclassDlgItem(id, dialog)) return FALSE;
  // With 32-pixel icons the button is 72 pixels square. DrawItem takes the 8 off again, which
  // leaves 64, exactly twice the icon.
  int width = 2 * ::GetSystemMetrics(SM_CXICON) + 8, height = 2 * ::GetSystemMetrics(SM_CYICON) + 8;
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

BOOL CLogoButton::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The erase is reported as done, so nothing paints over the surface that DrawItem copies from.
  if (message == WM_ERASEBKGND) {
    *result = TRUE;
    return TRUE;
  }
  return CButton::OnWndMsg(message, wParam, lParam, result);
}

// The icon over a copy of the button's inner area, stretched to the button with a black frame and a dark
// grey shadow.
void CLogoButton::DrawItem(LPDRAWITEMSTRUCT item) {
  // LoadIcon returns a shared icon, so it is not destroyed here.
  HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
  if (!icon) return;
  HDC dc = item->hDC;
  CRect rect(item->rcItem);
  int width = rect.Width(), height = rect.Height();
  int iconWidth = ::GetSystemMetrics(SM_CXICON), iconHeight = ::GetSystemMetrics(SM_CYICON);
  HDC memory = ::CreateCompatibleDC(dc);
  HBITMAP bitmap = ::CreateCompatibleBitmap(dc, iconWidth, iconHeight);
  // The old bitmap is kept to be selected back at the end: a bitmap still selected into a device
  // context cannot be deleted.
  HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
  ::StretchBlt(memory, 0, 0, iconWidth, iconHeight, dc, 2, 2, width - 8, height - 8, SRCCOPY);
  ::DrawIcon(memory, 0, 0, icon);
  HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
  // The null brush makes Rectangle draw the frame alone, without filling the inside.
  HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
  ::Rectangle(dc, 0, 0, width - 4, height - 4);
  // On a 72-pixel button the shadow bands are 4 pixels wide, from 68 to 72, and start 4 pixels in
  // from the corner so that the shadow looks offset.
  RECT right = {width - 4, 4, width, height}, bottom = {4, height - 4, width, height};
  ::FillRect(dc, &right, static_cast<HBRUSH>(::GetStockObject(DKGRAY_BRUSH)));
  ::FillRect(dc, &bottom, static_cast<HBRUSH>(::GetStockObject(DKGRAY_BRUSH)));
  ::StretchBlt(dc, 2, 2, width - 8, height - 8, memory, 0, 0, iconWidth, iconHeight, SRCCOPY);
  ::SelectObject(dc, oldPen);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(memory, oldBitmap);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
}
