// The module whose code is running: each EXE and DLL links its own copy of the framework, so these resolve to
// that module's instance, resources and application object.
#pragma once
#include <windows.h>

class CWinApp;

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);
CWinApp* AfxGetApp();
