/*
 * Starts and ends the module's application object, with InitModule run before InitInstance in both
 * the program and the DLL path.
 */
#include "fx_entry.h"

#include "fx_app.h"
#include "fx_wnd.h"

int AfxWinMain(HINSTANCE instance, HINSTANCE previous, char* cmdLine, int cmdShow) {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  app->InitModule(instance, cmdLine, cmdShow);
  app->m_hPrevInstance = previous;
  if (!app->InitInstance()) {
    // A failed start still removes any main window already made, and ExitInstance supplies the
    // exit code.
    if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}

BOOL AfxDllProcessAttach(HINSTANCE instance) {
  CWinApp* app = AfxGetApp();
  // A DLL without an application object has nothing to start and still loads.
  if (!app) return TRUE;
  app->InitModule(instance, "", SW_SHOWNORMAL);
  return app->InitInstance();
}

void AfxDllProcessDetach() {
  if (CWinApp* app = AfxGetApp()) app->ExitInstance();
}
