#include "pop3_app.h"

#include <string>

#include "help_path.h"
#include "pop3_resource.h"
#include "xport_catalogue.h"
#include "xport_contract.h"

namespace {

class CPOP3App : public CWinApp {
 public:
  BOOL InitInstance() override {
    helpPath_ = HelpFileBeside(m_pszHelpFilePath ? m_pszHelpFilePath : "");
    m_pszHelpFilePath = helpPath_.c_str();
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    return TRUE;
  }

 private:
  std::string helpPath_;
};

CPOP3App theApp;

}  // namespace

const char* ModuleTitle() {
  static const std::string title = ModuleText(theApp.m_hInstance, IDS_POP3_TITLE);
  return title.c_str();
}

void SetModuleDialogColour(COLORREF background) { theApp.SetDialogBkColor(background); }

HINSTANCE ModuleInstance() { return theApp.m_hInstance; }

void ShowModuleHelp(DWORD_PTR context, UINT command) { theApp.WinHelp(context, command); }
