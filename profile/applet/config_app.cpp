/*
 * Holds the applet's application object, which works out the program directory and help file path
 * at start-up, and offers the dialogs shared helpers for resource text and message boxes.
 */
#include "config_app.h"

#include "modal.h"
#include "profcpl_resource.h"
#include "profile_paths.h"
#include "program_directory.h"

namespace {

CConfigApp theApp;

}  // namespace

CConfigApp& TheConfigApp() { return theApp; }

BOOL CConfigApp::InitInstance() {
  m_programDirectory = profile::ProgramDirectoryOf(m_hInstance);
  m_helpPath = ProgramFile("CORVAN.HLP");
  // MFC gets a pointer into m_helpPath, so that string must not change while help is in use.
  m_pszHelpFilePath = m_helpPath.c_str();
  return TRUE;
}

std::string CConfigApp::ProgramFile(const char* name) const {
  return profile::PathInDirectory(m_programDirectory, name);
}

CString AppletText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

int AppletBox(CWnd* owner, const std::string& text, UINT type, const char* caption) {
  CString appletCaption = AppletText(IDS_CAPTION);
  return modal::ShowMessageBox(owner ? owner->m_hWnd : nullptr, text.c_str(),
                               caption ? caption : static_cast<const char*>(appletCaption), type);
}
