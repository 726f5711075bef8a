// The library's application object and what it knows of itself.
#pragma once
#include <windows.h>

// String 57344 of the library: the key of the stored password is made from it.
const char* ModuleTitle();
HINSTANCE ModuleInstance();
// The library's help file (CORVAN.HLP beside it) at the context.
void ShowModuleHelp(DWORD context);
