// The library's start and end.
#include "frame.h"
#include "frame_resource.h"
#include "frame_state.h"
#include "toolhelp.h"

namespace frame {

FrameState state;

void EndSetupTask() { toolhelp::TerminateApp(0, toolhelp::NO_UAE_BOX); }

}  // namespace frame

namespace {
constexpr int WEP_FREE_DLL = 0;
constexpr int WEP_SYSTEM_EXIT = 1;
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  using frame::state;
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(instance);
    state.instance = instance;
    state.bitmapId = IDB_FRAME;
    state.bitmapWidth = FRAME_BITMAP_WIDTH;
    state.bitmapHeight = FRAME_BITMAP_HEIGHT;
  } else if (reason == DLL_PROCESS_DETACH) {
    WEP(reserved ? WEP_SYSTEM_EXIT : WEP_FREE_DLL);
  }
  return TRUE;
}

extern "C" int WINAPI WEP(int) { return 1; }
