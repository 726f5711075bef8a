// FRAME.DLL, the setup frame library: the calls a setup program makes to get its toolkit frame window hidden
// until ready, painted with a gradient and a bitmap, and 3D controls.
#pragma once

#include <windows.h>

extern "C" {

// Hooks the frame window, starts 3D controls when asked for, initialises the frame, and waits until the frame
// is ready; answers InitSetup's result.
INT_PTR WINAPI InitCustomSetup(LPCSTR commandLine, BOOL maximize, BOOL use3d);
// Initialises the toolkit's frame and hands it to the install library; answers the frame initialisation's
// result (a frame that cannot be initialised ends the task).
INT_PTR WINAPI InitSetup(LPCSTR commandLine);
// Ends the 3D controls.
void WINAPI CloseSetup(void);
// The bitmap drawn at the frame's top left corner: bitmap `id` of library `library` (a file name in the setup
// program's folder; empty or NULL for FRAME's own bitmap).
void WINAPI SetCustomBitmap(LPCSTR library, UINT id);

LRESULT CALLBACK SubclassFrameWnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HookFrameProc(int code, WPARAM wParam, LPARAM lParam);
int WINAPI WEP(int exitCode);

}  // extern "C"
