// The setup toolkit's calls that the setup frame library makes: the shell library MSSHLSTF.DLL, which makes
// the setup program's frame window, and the install library MSINSSTF.DLL.
#pragma once

#include <windows.h>

// The frame window's class.
#define SETUPKIT_FRAME_CLASS "Stuff-Shell"

extern "C" {

// Makes and shows the frame window; the command line is its caption. Answers the frame window's handle value,
// 0 when the window cannot be made, or -1 when the task already has a frame.
INT_PTR WINAPI InitializeFrame(LPCSTR commandLine);
// The instance the frame window belongs to, and the frame window (NULL before InitializeFrame).
HINSTANCE WINAPI HinstFrame(void);
HWND WINAPI HwndFrame(void);
// Draws bitmap `id` of library `name` at the frame's top left corner; FALSE when it cannot be loaded.
BOOL WINAPI FSetBitmap(LPCSTR name, UINT id);

// MSINSSTF's routine 67, exported by ordinal only: hands the install library the frame's instance and window.
void WINAPI FrameForInstall(HINSTANCE instance, HWND frame);

}  // extern "C"
