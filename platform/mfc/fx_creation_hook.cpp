/*
 * Attaches a CWnd through a thread-local CBT hook. Nested holders share one hook, counted by
 * g_depth, and each restores the outer pending object when it ends.
 */
#include "fx_creation_hook.h"

#include "boundary.h"

#include "fx_wnd.h"

namespace {
HHOOK g_hook = nullptr;
int g_depth = 0;
CWnd* g_pending = nullptr;
}  // namespace

FxCreationHook::FxCreationHook(CWnd* wnd) : outerPending_(g_pending) {
  if (g_depth++ == 0) g_hook = ::SetWindowsHookExA(WH_CBT, Filter, nullptr, ::GetCurrentThreadId());
  g_pending = wnd;
}

FxCreationHook::~FxCreationHook() {
  g_pending = outerPending_;
  if (--g_depth == 0) {
    ::UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
  }
}

LRESULT CALLBACK FxCreationHook::Filter(int code, WPARAM wParam, LPARAM lParam) try {
  if (code == HCBT_CREATEWND && g_pending) {
    CWnd* wnd = g_pending;
    // Cleared before attaching, so that further windows, such as a dialog's controls, are not
    // taken for the same object.
    g_pending = nullptr;
    wnd->AttachSubclassed(reinterpret_cast<HWND>(wParam));
  }
  return ::CallNextHookEx(g_hook, code, wParam, lParam);
} catch (...) {
  boundary::CaughtOutOfMemory();
  return 1;  // the window is not created: its object could not take it
}
