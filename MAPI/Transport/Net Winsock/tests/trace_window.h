// The network trace window of this process as the tests read it (tests run side by side, each with its own).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

HWND TraceWindow();
// Its lines, newest last; none without the window.
std::vector<std::string> TraceLines();
void CloseTraceWindows();
