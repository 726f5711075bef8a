// Catches the window a CWnd is creating as Windows makes it, before its first message, so that the object
// sees every message. Held across the creating call; the first window created in that time is the one.
#pragma once
#include <windows.h>

class CWnd;

class FxCreationHook {
 public:
  explicit FxCreationHook(CWnd* wnd);
  ~FxCreationHook();
  FxCreationHook(const FxCreationHook&) = delete;
  FxCreationHook& operator=(const FxCreationHook&) = delete;

 private:
  static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam);
  CWnd* outerPending_;
};
