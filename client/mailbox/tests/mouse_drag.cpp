#include "mouse_drag.h"

#include <thread>

namespace {

const DWORD kPauseMilliseconds = 60;

void SendButton(DWORD flag) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flag;
  ::SendInput(1, &input, sizeof input);
}

void SendKey(WORD key, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  ::SendInput(1, &input, sizeof input);
}

}  // namespace

POINT RowPoint(const CListBox& list, int row) {
  RECT rect = {};
  list.GetItemRect(row, &rect);
  POINT at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  list.ClientToScreen(&at);
  return at;
}

void PressWithMouse(CWnd& pressed, POINT from, const std::vector<POINT>& path, const std::vector<WORD>& keys) {
  ::SetCursorPos(from.x, from.y);
  for (WORD key : keys) SendKey(key, false);
  SendButton(MOUSEEVENTF_LEFTDOWN);
  std::thread mover([&path] {
    ::Sleep(kPauseMilliseconds);
    for (const POINT& at : path) {
      ::SetCursorPos(at.x, at.y);
      ::Sleep(kPauseMilliseconds);
    }
    SendButton(MOUSEEVENTF_LEFTUP);
  });
  POINT client = from;
  pressed.ScreenToClient(&client);
  pressed.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  mover.join();
  for (WORD key : keys) SendKey(key, true);
  // The press above stood for the input's own button messages.
  MSG message;
  while (::PeekMessageA(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
}
