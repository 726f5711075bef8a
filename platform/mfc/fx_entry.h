// How a module starts its application object: the program through WinMain, a DLL when it is attached.
#pragma once
#include <windows.h>

int AfxWinMain(HINSTANCE instance, HINSTANCE previous, char* cmdLine, int cmdShow);
BOOL AfxDllProcessAttach(HINSTANCE instance);  // InitInstance of the DLL's application, if it has one
void AfxDllProcessDetach();
