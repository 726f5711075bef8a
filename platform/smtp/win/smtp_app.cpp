#include "smtp_app.h"

#include <string>

#include "help_path.h"
#include "xport_contract.h"

namespace {

class CSMTPApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    m_helpPath = HelpFileBeside(m_pszHelpFilePath ? m_pszHelpFilePath : "");
    m_pszHelpFilePath = m_helpPath.c_str();
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    return TRUE;
  }

 private:
  std::string m_helpPath;
};

CSMTPApp theApp;

}  // namespace

void SetModuleDialogColour(COLORREF background) { theApp.SetDialogBkColor(background); }

void ShowModuleHelp(DWORD_PTR context, UINT command) { theApp.WinHelp(context, command); }
