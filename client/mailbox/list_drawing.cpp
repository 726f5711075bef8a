#include "list_drawing.h"

void PaintRowBackground(const DRAWITEMSTRUCT* item) {
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  ::FillRect(item->hDC, &item->rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  ::SetTextColor(item->hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  ::SetBkMode(item->hDC, TRANSPARENT);
}

void DrawRowFocus(HWND list, const DRAWITEMSTRUCT* item) {
  if (!(item->itemAction & ODA_FOCUS) && !(item->itemState & ODS_FOCUS)) return;
  RECT client;
  ::GetClientRect(list, &client);
  RECT focus = item->rcItem;
  focus.right = client.right - 1;
  ::DrawFocusRect(item->hDC, &focus);
}
