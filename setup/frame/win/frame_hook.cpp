#include "frame_hook.h"

#include <cstring>

#include "frame.h"
#include "frame_state.h"
#include "setupkit.h"

namespace frame {
namespace {

bool IsToolkitFrame(HWND window) {
  char className[80] = "";
  GetClassNameA(window, className, sizeof className);
  return std::strcmp(className, SETUPKIT_FRAME_CLASS) == 0;
}

void TakeOverFrame(HWND window) {
  state.previousProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassFrameWnd)));
  if (state.maximize) PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  PostMessageA(window, WM_USER, 0, 0);
}

}  // namespace

void InstallFrameHook() {
  state.hook = SetWindowsHookExA(WH_CALLWNDPROC, HookFrameProc, state.instance, GetCurrentThreadId());
}

void RemoveFrameHook() {
  if (!state.hook) return;
  UnhookWindowsHookEx(state.hook);
  state.hook = nullptr;
}

}  // namespace frame

// Windows other than the frame may be created first (the system's IME window is): the hook stays until it has
// seen the frame.
extern "C" LRESULT CALLBACK HookFrameProc(int code, WPARAM wParam, LPARAM lParam) {
  using namespace frame;
  if (code < 0) return CallNextHookEx(state.hook, code, wParam, lParam);
  const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  const bool isFrame = call->message == WM_CREATE && IsToolkitFrame(call->hwnd);
  if (isFrame) TakeOverFrame(call->hwnd);
  const LRESULT result = CallNextHookEx(state.hook, code, wParam, lParam);
  if (isFrame) RemoveFrameHook();
  return result;
}
