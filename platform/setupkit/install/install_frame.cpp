// The install library keeps the setup frame its dialogs belong to.
#include "setupkit.h"

namespace {
HINSTANCE frameInstance = nullptr;
HWND frameWindow = nullptr;
}  // namespace

extern "C" void WINAPI FrameForInstall(HINSTANCE instance, HWND frame) {
  frameInstance = instance;
  frameWindow = frame;
}
