/*
 * Wraps single Windows calls for strings and rectangles and adds the arithmetic for placing a
 * window, drawing a raised band and measuring pointer travel; nothing here keeps state between
 * calls.
 */
#include "window_helpers.h"

#include <cstdlib>

#include "resource.h"

CString LoadedString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CRect WindowRectOf(CWnd* window) {
  CRect rect;
  window->GetWindowRect(rect);
  return rect;
}

CPoint ClampToScreen(int x, int y, int width, int height) {
  int screenWidth = ::GetSystemMetrics(SM_CXSCREEN), screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
  // The far edge is tested first so that the near edge wins: on a screen 800 wide, x 50 with width
  // 1000 gives -200, then 0.
  if (x + width > screenWidth) x = screenWidth - width;
  if (x < 0) x = 0;
  if (y + height > screenHeight) y = screenHeight - height;
  if (y < 0) y = 0;
  return CPoint(x, y);
}

void Draw3DFrame(CDC* dc, const CRect& rect, int bandHeight) {
  CRect band(rect.left, rect.top, rect.right, rect.top + bandHeight);
  CBrush grey(RGB(192, 192, 192));
  dc->FillRect(band, &grey);
  HGDIOBJ current = ::GetCurrentObject(dc->m_hDC, OBJ_PEN);
  HGDIOBJ brush = ::GetCurrentObject(dc->m_hDC, OBJ_BRUSH);
  HGDIOBJ white = ::GetStockObject(WHITE_PEN);
  for (int ring = 0; ring < 3; ++ring) {
    int left = rect.left + ring, top = rect.top + ring;
    // A rectangle's right and bottom lie just outside it, hence the -1: from top 0, a band 30 high
    // has its outer ring's bottom at 29 and the inner one's at 27.
    int right = rect.right - 1 - ring, bottom = rect.top + bandHeight - 1 - ring;
    ::SelectObject(dc->m_hDC, white);
    dc->MoveTo(left, bottom);
    dc->LineTo(left, top);
    dc->LineTo(right, top);
    ::SelectObject(dc->m_hDC, current);
    dc->LineTo(right, bottom);
    dc->LineTo(left, bottom);
  }
  ::SelectObject(dc->m_hDC, current);
  ::SelectObject(dc->m_hDC, brush);
}

BOOL PointsDiffer(CPoint a, CPoint b, int distance) {
  return !(std::abs(a.x - b.x) < distance && std::abs(a.y - b.y) < distance);
}

void BroadcastSignaturesChanged(CWnd* window) {
  window->SendMessageToDescendants(WM_CLIENT_SIGNATURES_CHANGED, 0, 0, TRUE, FALSE);
}
