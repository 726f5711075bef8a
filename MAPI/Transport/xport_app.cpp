// CXportDLL: the provider's application object and the services it offers every module.
#include "xport_app.h"

#include "help_path.h"
#include "library_loading.h"
#include "modal.h"
#include "module_box.h"
#include "xport_catalogue.h"

namespace {

CXportApp theApp;

void ShowModuleBox(HWND owner, const char* text, int code, ModuleBoxKind kind) {
  std::string title = ModuleText(theApp.m_hInstance, IDS_PROVIDER_TITLE);
  modal::ShowMessageBox(owner, text, ModuleBoxCaption(title, kind, code).c_str(),
                        ModuleBoxStyle(kind, owner != nullptr));
}

}  // namespace

CXportApp& TheXportApp() { return theApp; }

BOOL CXportApp::InitInstance() {
  helpPath_ = HelpFileBeside(m_pszHelpFilePath ? m_pszHelpFilePath : "");
  m_pszHelpFilePath = helpPath_.c_str();
  SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
  return TRUE;
}

// The services that modules call: nothing may be thrown back into a module.
void WINAPI CXportApp::ModuleWarning(HWND owner, const char* text, int code) try {
  ShowModuleBox(owner, text, code, ModuleBoxKind::kWarning);
} catch (...) {
  boundary::CaughtOutOfMemory();
}

void WINAPI CXportApp::ModuleError(HWND owner, const char* text, int code) try {
  ShowModuleBox(owner, text, code, ModuleBoxKind::kError);
} catch (...) {
  boundary::CaughtOutOfMemory();
}

HINSTANCE WINAPI CXportApp::LoadLibrary(const char* name) try {
  std::string path = LibraryPathFor(name, ModuleDirectory(m_hInstance));
  HINSTANCE library = path.empty() ? nullptr : LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (library) return library;
  // A name with a path is refused as a path the loader cannot find. Outside a spooler session (under the
  // profile applet) the catalogue is not at hand.
  int loaderError = LoaderErrorFor(path.empty() ? ERROR_PATH_NOT_FOUND : GetLastError());
  std::string reason = BuiltInLoaderText(loaderError);
  std::string format = "Unable to load the Module \"%.128s\"\n%.128s";
  if (m_hResInstance) {
    reason = ModuleText(m_hResInstance, IDS_LOAD_ERROR_BASE + loaderError);
    format = ModuleText(m_hResInstance, IDS_UNABLE_TO_LOAD_MODULE);
  }
  char text[512];
  snprintf(text, sizeof text, format.c_str(), name, reason.c_str());
  ModuleWarning(nullptr, text, 1);
  return nullptr;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return nullptr;
}
