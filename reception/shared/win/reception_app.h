// The library's application object and what it knows of itself.
#pragma once
#include <windows.h>

// The site's mail server, when the profile names none.
constexpr const char* kDefaultHostName = "mailhost";

// String 57344 of the library: the key of the stored password is made from it.
const char* ModuleTitle();
HINSTANCE ModuleInstance();
void SetModuleDialogColour(COLORREF background);
// The library's help file (CORVAN.HLP beside it) at the context.
void ShowModuleHelp(DWORD_PTR context, UINT command = HELP_CONTEXT);
