// Setting the frame up and closing it.
#include "ctl3d.h"
#include "frame.h"
#include "frame_hook.h"
#include "frame_state.h"
#include "setupkit.h"

namespace {

using frame::state;

// Until the frame's WM_USER has been dispatched. A WM_QUIT that ends it is posted again, so that the setup
// program's own loop ends too.
void RunReadyLoop() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (got == -1) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    if (message.message == WM_USER) return;
  }
}

}  // namespace

extern "C" INT_PTR WINAPI InitCustomSetup(LPCSTR commandLine, BOOL maximize, BOOL use3d) {
  state.maximize = maximize != FALSE;
  state.gradient = frame::FrameGradient();
  frame::InstallFrameHook();
  const bool hooked = state.hook != nullptr;
  state.use3d = use3d && frame::StartCtl3d();
  const INT_PTR result = InitSetup(commandLine);
  if (hooked) RunReadyLoop();
  // The initialisation is over: a hook that never saw the frame goes too.
  frame::RemoveFrameHook();
  return result;
}

extern "C" INT_PTR WINAPI InitSetup(LPCSTR commandLine) {
  const INT_PTR result = InitializeFrame(commandLine);
  if (result == -1) frame::EndSetupTask();
  if (result == 0) {
    frame::RemoveFrameHook();
    frame::EndSetupTask();
  }
  FrameForInstall(HinstFrame(), HwndFrame());
  return result;
}

extern "C" void WINAPI CloseSetup(void) {
  if (!state.use3d) return;
  frame::StopCtl3d();
  state.use3d = false;
}
