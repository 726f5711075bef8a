#include "reception_app.h"

#include <string>

#include "reception_resource.h"
#include "xport_catalogue.h"
#include "module_library.h"

namespace {

CModuleApp theApp;

}  // namespace

const char* ModuleTitle() {
  static const std::string title = ModuleText(theApp.m_hInstance, IDS_MODULE_TITLE);
  return title.c_str();
}

void SetModuleDialogColour(COLORREF background) { theApp.SetDialogBkColor(background); }

HINSTANCE ModuleInstance() { return theApp.m_hInstance; }

void ShowModuleHelp(DWORD_PTR context, UINT command) { theApp.WinHelp(context, command); }
