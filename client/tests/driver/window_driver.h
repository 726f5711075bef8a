// Drives a running client from outside, as a user's clicks would: finds its top-level windows by title and
// sends them the messages that menus, buttons and keys send.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// The first visible top-level window with exactly this title, of any process; null when none.
HWND FindTopWindow(const std::string& title);
// Waits until it exists; null after `milliseconds`.
HWND WaitForTopWindow(const std::string& title, DWORD milliseconds);
// Waits until the window is gone; false after `milliseconds`.
bool WaitUntilGone(HWND window, DWORD milliseconds);

// The titles of the MDI children of a frame, in window order.
std::vector<std::string> MdiChildTitles(HWND frame);

// A menu command's state after the window brought its menus up to date (as when a user opens them):
// "enabled", "grayed" or "missing". Wine keeps a menu in its own process: for windows of this process only.
std::string MenuState(HWND frame, UINT command);

// Posts a menu command, as a click on the menu item would.
void Command(HWND window, UINT command);
std::string WindowText(HWND window);

}  // namespace driver
