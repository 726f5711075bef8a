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
  programDirectory_ = profile::ProgramDirectoryOf(m_hInstance);
  helpPath_ = ProgramFile("CORVAN.HLP");
  m_pszHelpFilePath = helpPath_.c_str();
  return TRUE;
}

std::string CConfigApp::ProgramFile(const char* name) const {
  return profile::PathInDirectory(programDirectory_, name);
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
