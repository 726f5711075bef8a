/*
 * Keeps the module's single application object and passes dialog colour and help requests to it.
 */
#include "smtp_app.h"

#include <string>

#include "module_library.h"

namespace {

CModuleApp theApp;

}  // namespace

void SetModuleDialogColour(COLORREF background) { theApp.SetDialogBkColor(background); }

void ShowModuleHelp(DWORD_PTR context, UINT command) { theApp.WinHelp(context, command); }
