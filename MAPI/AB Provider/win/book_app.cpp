/*
 * Derives the help path from the module's file name; helpPath_ owns the text that MFC's pointer
 * refers to.
 */
#include "book_app.h"

#include "help_path.h"

namespace {

CBookApp theApp;

}  // namespace

CBookApp& TheBookApp() { return theApp; }

BOOL CBookApp::InitInstance() {
  char module[MAX_PATH] = "";
  GetModuleFileNameA(m_hInstance, module, sizeof module);
  helpPath_ = HelpFileBeside(module);
  m_pszHelpFilePath = helpPath_.c_str();
  return TRUE;
}
