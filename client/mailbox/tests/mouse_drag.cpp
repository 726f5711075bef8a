/*
 * Delivers the press with SendMessage, so the window's own loop runs inside that call while the
 * mover thread supplies the cursor moves and the release.
 */
#include "mouse_drag.h"

#include <thread>

#include "window_driver.h"

namespace {

const DWORD kPauseMilliseconds = 60;

}  // namespace

POINT RowPoint(const CListBox& list, int row) { return driver::ListRowPoint(list.m_hWnd, row); }

void PressWithMouse(CWnd& pressed, POINT from, const std::vector<POINT>& path, const std::vector<WORD>& keys) {
  driver::MoveMouse(from);
  for (WORD key : keys) driver::Key(key, true);
  driver::LeftButton(true);
  std::thread mover([&path] {
    ::Sleep(kPauseMilliseconds);
    for (const POINT& at : path) {
      driver::MoveMouse(at);
      ::Sleep(kPauseMilliseconds);
    }
    driver::LeftButton(false);
  });
  POINT client = from;
  pressed.ScreenToClient(&client);
  // The message carries client coordinates, while the cursor moves use screen ones. The mover is
  // started first because this call returns only when the window's handler does.
  pressed.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  mover.join();
  for (WORD key : keys) driver::Key(key, false);
  // The press above stood for the input's own button messages.
  MSG message;
  while (::PeekMessageA(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
}
