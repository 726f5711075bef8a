// The shell library's frame window: one top-level window of class "Stuff-Shell" per task, the background of
// the setup program, with an optional bitmap in its top left corner.
#include "setupkit.h"

namespace {

HINSTANCE shellInstance = nullptr;
HWND frame = nullptr;
HBITMAP frameBitmap = nullptr;

void DrawFrameBitmap(HDC dc) {
  if (!frameBitmap) return;
  BITMAP info;
  GetObjectA(frameBitmap, sizeof info, &info);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, frameBitmap);
  BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      DrawFrameBitmap(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      // Closing the frame ends the setup program.
      frame = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterFrameClass() {
  WNDCLASSA frameClass = {};
  if (GetClassInfoA(shellInstance, SETUPKIT_FRAME_CLASS, &frameClass)) return true;
  frameClass.style = CS_HREDRAW | CS_VREDRAW;
  frameClass.lpfnWndProc = FrameProc;
  frameClass.hInstance = shellInstance;
  frameClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  frameClass.lpszClassName = SETUPKIT_FRAME_CLASS;
  return RegisterClassA(&frameClass) != 0;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) shellInstance = instance;
  if (reason == DLL_PROCESS_DETACH && frameBitmap) DeleteObject(frameBitmap);
  return TRUE;
}

extern "C" INT_PTR WINAPI InitializeFrame(LPCSTR commandLine) {
  if (frame) return -1;
  if (!RegisterFrameClass()) return 0;
  frame = CreateWindowExA(0, SETUPKIT_FRAME_CLASS, commandLine ? commandLine : "",
                          WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, nullptr, nullptr, shellInstance, nullptr);
  if (!frame) return 0;
  ShowWindow(frame, SW_SHOWNORMAL);
  UpdateWindow(frame);
  return reinterpret_cast<INT_PTR>(frame);
}

extern "C" HINSTANCE WINAPI HinstFrame(void) { return shellInstance; }

extern "C" HWND WINAPI HwndFrame(void) { return frame; }

extern "C" BOOL WINAPI FSetBitmap(LPCSTR name, UINT id) {
  HMODULE library = LoadLibraryExA(name, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!library) return FALSE;
  HBITMAP bitmap = LoadBitmapA(library, MAKEINTRESOURCEA(id));
  FreeLibrary(library);
  if (!bitmap) return FALSE;
  if (frameBitmap) DeleteObject(frameBitmap);
  frameBitmap = bitmap;
  if (frame) InvalidateRect(frame, nullptr, TRUE);
  return TRUE;
}
