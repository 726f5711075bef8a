/*
 * Shows trace lines in a list box window whose handle and full flag the functions share. Write
 * does nothing before Open has created the window or after it was closed.
 */
#include "network_trace.h"

namespace network_trace {
namespace {

HWND traceWindow = nullptr;
bool listFull = false;

int LineCount() { return static_cast<int>(SendMessageA(traceWindow, LB_GETCOUNT, 0, 0)); }

void DeleteFirstLine() { SendMessageA(traceWindow, LB_DELETESTRING, 0, 0); }

LRESULT AddLine(const char* line) { return SendMessageA(traceWindow, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line)); }

}  // namespace

void Open(HINSTANCE instance) {
  if (traceWindow && IsWindow(traceWindow)) return;
  traceWindow = CreateWindowExA(0, "LISTBOX", "Network Trace",
                                WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 10,
                                10, 400, 700, nullptr, nullptr, instance, nullptr);
  if (!traceWindow) return;
  listFull = false;
  SendMessageA(traceWindow, LB_RESETCONTENT, 0, 0);
  ShowWindow(traceWindow, SW_SHOWMINIMIZED);
  UpdateWindow(traceWindow);
  InvalidateRect(traceWindow, nullptr, TRUE);
}

bool IsOn() { return traceWindow != nullptr && IsWindow(traceWindow); }

void Write(const char* line) {
  if (!IsOn()) return;
  // Once set, the flag spares the count query and each new line replaces the oldest, until Open
  // creates a new window.
  if (listFull || LineCount() >= kMaxLines) {
    listFull = true;
    DeleteFirstLine();
  }
  LRESULT index = AddLine(line);
  // The list box can run out of memory below the line limit; old lines go until the new one fits
  // or none are left.
  while (index == LB_ERRSPACE && LineCount() > 0) {
    DeleteFirstLine();
    listFull = true;
    index = AddLine(line);
  }
  if (index >= 0) SendMessageA(traceWindow, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace network_trace
