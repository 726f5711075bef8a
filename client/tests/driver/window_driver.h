// Drives a running client from outside, as a user's clicks would: finds its top-level windows by title and
// sends them the messages that menus, buttons and keys send.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// The first visible top-level window with exactly this title, of the process `process` (0: of any process);
// null when none. Test programs that host the client's windows in-process make windows of the same titles.
HWND FindTopWindow(const std::string& title, DWORD process = 0);
// Waits until it exists; null after `milliseconds`.
HWND WaitForTopWindow(const std::string& title, DWORD milliseconds, DWORD process = 0);
// Waits until the window is gone; false after `milliseconds`.
bool WaitUntilGone(HWND window, DWORD milliseconds);

// The titles of the MDI children of a frame, in window order.
std::vector<std::string> MdiChildTitles(HWND frame);
// The MDI child titled `start`, else the first whose title begins with it; null when none does.
HWND FindMdiChild(HWND frame, const std::string& start);
// Waits until there is one; null after `milliseconds`.
HWND WaitForMdiChild(HWND frame, const std::string& start, DWORD milliseconds);
// Brings the child forward, as a click on it would.
void ActivateMdiChild(HWND frame, HWND child);

// A menu command's state after the window brought its menus up to date (as when a user opens them):
// "enabled", "grayed" or "missing". Wine keeps a menu in its own process: for windows of this process only.
std::string MenuState(HWND frame, UINT command);

// Posts a menu command, as a click on the menu item would.
void Command(HWND window, UINT command);
std::string WindowText(HWND window);
// The text of a control of any process (WM_GETTEXT: GetWindowText does not read another process's controls).
std::string ControlText(HWND control);

// Real mouse and key input, as a user's hand gives it (to whatever window of any process lies under the
// cursor): the cursor to a point of the screen, the left button down or up, a key down or up.
void MoveMouse(POINT at);
void LeftButton(bool down);
void Key(WORD key, bool down);
// Presses at `from`, moves through `path` with a pause at each point and lets go: a drag in another process.
void DragWithMouse(POINT from, const std::vector<POINT>& path, DWORD pauseMilliseconds = 100);
// The centre of a row of a list box of any process, on the screen, by the rows' height and the top row.
POINT ListRowPoint(HWND list, int row);

// Dispatches the messages waiting for this thread (a quit message is dropped), as a message loop would.
void DispatchPending();

}  // namespace driver
