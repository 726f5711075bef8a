// The library's state: one copy, for the one setup program that uses it.
#pragma once

#include <windows.h>

#include <string>

#include "frame_paint_rules.h"

namespace frame {

struct FrameState {
  HINSTANCE instance = nullptr;
  HHOOK hook = nullptr;
  WNDPROC previousProc = nullptr;
  bool maximize = false;
  bool use3d = false;  // 3D controls in use
  HMODULE ctl3d = nullptr;
  bool ready = false;  // the frame has had WM_USER
  Gradient gradient = {};
  std::string bitmapLibrary;  // empty: FRAME's own resources
  UINT bitmapId = 0;
  int bitmapWidth = 0;
  int bitmapHeight = 0;
};

extern FrameState state;

// Ends the setup task at once, without an error box.
void EndSetupTask();

}  // namespace frame
