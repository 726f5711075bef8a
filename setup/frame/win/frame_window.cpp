// The window procedure put on the toolkit's frame window.
#include "ctl3d.h"
#include "frame.h"
#include "frame_bitmap.h"
#include "frame_painter.h"
#include "frame_state.h"

namespace {

using frame::state;

void HideFrame(HWND window) {
  SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) & ~WS_VISIBLE);
}

void PaintReadyFrame(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  frame::PaintFrameArea(dc, paint.rcPaint, client.bottom, state.gradient, {state.bitmapWidth, state.bitmapHeight},
                        frame::LoadFrameBitmap);
  EndPaint(window, &paint);
}

}  // namespace

// Until the frame is ready it never shows half-built: what would draw it clears its visible bit instead.
extern "C" LRESULT CALLBACK SubclassFrameWnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!state.ready) {
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        HideFrame(window);
        return 1;
      }
      case WM_SETTEXT:
      case WM_NCPAINT:
      case WM_NCACTIVATE:
        HideFrame(window);
        return 1;
      case WM_USER:
        state.ready = true;
        ShowWindow(window, SW_SHOW);
        return 1;
    }
  } else if (message == WM_PAINT) {
    PaintReadyFrame(window);
    return 0;
  }
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_SYSCOLORCHANGE:
      return frame::Ctl3dColorChange();
  }
  return CallWindowProcA(state.previousProc, window, message, wParam, lParam);
}
