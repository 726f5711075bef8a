// The network trace window: a top-level list box "Network Trace" that shows the newest lines.
#pragma once
#include <windows.h>

namespace network_trace {

// Lines kept at most; each new line beyond them removes the oldest.
constexpr int kMaxLines = 1000;

// Creates the window (once per process) owned by `instance`, shown minimized.
void Open(HINSTANCE instance);
bool IsOn();
void Write(const char* line);

}  // namespace network_trace
