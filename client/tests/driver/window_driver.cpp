/*
 * Windows are found here by walking the system's window lists, and waits are polling loops that
 * look, check the elapsed time and sleep. Lookups for MDI children first find the frame's
 * MDIClient window, because the children hang under it and not under the frame. Menu state is read
 * in two passes, one that lets the frame refresh its popups and one that searches them. Mouse and
 * key input goes through the system's input queue, so a drag depends on the order of moves and
 * button events.
 */
#include "window_driver.h"

namespace driver {
namespace {

struct Search {
  const std::string* title;
  DWORD process;
  HWND found;
};

// TRUE keeps EnumWindows going and FALSE stops it at the first match. The Search it fills lives on
// FindTopWindow's stack, which works because EnumWindows returns only after the last callback.
BOOL CALLBACK MatchTitle(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (!IsWindowVisible(window) || WindowText(window) != *search->title) return TRUE;
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (search->process && owner != search->process) return TRUE;
  search->found = window;
  return FALSE;
}

// The state of the command in this menu or its popups; -1 when it is in none.
int StateIn(HMENU menu, UINT command) {
  // An enabled, unchecked item has state 0, so "not found" has to be -1 and callers test the sign,
  // not for zero.
  for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
    if (HMENU popup = GetSubMenu(menu, i)) {
      int inner = StateIn(popup, command);
      if (inner >= 0) return inner;
    } else if (GetMenuItemID(menu, i) == command) {
      return static_cast<int>(GetMenuState(menu, i, MF_BYPOSITION));
    }
  }
  return -1;
}

void BringUpToDate(HWND frame, HMENU menu) {
  for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
    if (HMENU popup = GetSubMenu(menu, i)) {
      // Sent, not posted, so the frame's handler has finished before the recursion counts the
      // popup's items, which the handler may have changed.
      SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), i);
      BringUpToDate(frame, popup);
    }
  }
}

}  // namespace

std::string WindowText(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ControlText(HWND control) {
  char text[4096] = {};
  SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

HWND FindTopWindow(const std::string& title, DWORD process) {
  Search search{&title, process, nullptr};
  EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForTopWindow(const std::string& title, DWORD milliseconds, DWORD process) {
  DWORD start = GetTickCount();
  for (;;) {
    if (HWND found = FindTopWindow(title, process)) return found;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32.
    if (GetTickCount() - start > milliseconds) return nullptr;
    Sleep(50);
  }
}

bool WaitUntilGone(HWND window, DWORD milliseconds) {
  DWORD start = GetTickCount();
  while (IsWindow(window)) {
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(50);
  }
  return true;
}

std::vector<std::string> MdiChildTitles(HWND frame) {
  std::vector<std::string> titles;
  HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  for (HWND child = client ? GetWindow(client, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT))
    titles.push_back(WindowText(child));
  return titles;
}

HWND FindMdiChild(HWND frame, const std::string& start) {
  HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  HWND first = nullptr;
  for (HWND child = client ? GetWindow(client, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT)) {
    std::string title = WindowText(child);
    if (title == start) return child;  // a whole title wins over one that only begins with it
    if (!first && title.rfind(start, 0) == 0) first = child;
  }
  return first;
}

HWND WaitForMdiChild(HWND frame, const std::string& start, DWORD milliseconds) {
  for (DWORD began = GetTickCount();; Sleep(100)) {
    if (HWND child = FindMdiChild(frame, start)) return child;
    if (GetTickCount() - began > milliseconds) return nullptr;
  }
}

void ActivateMdiChild(HWND frame, HWND child) {
  HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  if (client && child) SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
}

std::string MenuState(HWND frame, UINT command) {
  HMENU menu = GetMenu(frame);
  if (!menu) return "missing";
  BringUpToDate(frame, menu);
  int state = StateIn(menu, command);
  if (state < 0) return "missing";
  return (state & (MF_GRAYED | MF_DISABLED)) ? "grayed" : "enabled";
}

// Returns before the window has handled the command, so a caller that needs its effect must wait
// for it.
void Command(HWND window, UINT command) { PostMessageA(window, WM_COMMAND, command, 0); }

void DispatchPending() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void MoveMouse(POINT at) { SetCursorPos(at.x, at.y); }

// The event carries no position: the button acts where the cursor stands, so MoveMouse comes
// first.
void LeftButton(bool down) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  SendInput(1, &input, sizeof input);
}

void Key(WORD key, bool down) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
}

void DragWithMouse(POINT from, const std::vector<POINT>& path, DWORD pauseMilliseconds) {
  MoveMouse(from);
  LeftButton(true);
  // The pauses give the other process time to see the press and each move before the release.
  Sleep(pauseMilliseconds);
  for (const POINT& at : path) {
    MoveMouse(at);
    Sleep(pauseMilliseconds);
  }
  LeftButton(false);
}

POINT ListRowPoint(HWND list, int row) {
  int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
  RECT client = {};
  GetClientRect(list, &client);
  // With rows 16 high and row 3 on top, row 5 gives (5 - 3) * 16 + 8 = 40. This takes one height
  // for all rows and does not scroll, so the row must be in view.
  POINT at = {client.right / 2, (row - top) * height + height / 2};
  ClientToScreen(list, &at);
  return at;
}

}  // namespace driver
