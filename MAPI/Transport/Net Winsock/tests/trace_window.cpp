#include "trace_window.h"

#include <cstring>

HWND TraceWindow() {
  HWND found = nullptr;
  EnumWindows(
      [](HWND window, LPARAM result) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        char title[32] = "";
        GetWindowTextA(window, title, sizeof title);
        if (process != GetCurrentProcessId() || strcmp(title, "Network Trace") != 0) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::vector<std::string> TraceLines() {
  std::vector<std::string> lines;
  HWND window = TraceWindow();
  if (!window) return lines;
  int count = static_cast<int>(SendMessageA(window, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char line[1024] = "";
    SendMessageA(window, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line));
    lines.push_back(line);
  }
  return lines;
}

void CloseTraceWindows() {
  while (HWND window = TraceWindow()) DestroyWindow(window);
}
