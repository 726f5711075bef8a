// CPlApplet, the Control Panel's entry: one applet, whose double click runs the logon dialog with the
// program directory as the current one.
#include <windows.h>
#include <cpl.h>

#include <cstring>

#include "config_app.h"
#include "logon_dialog.h"
#include "profcpl_resource.h"
#include "program_directory.h"

namespace {

void CopyText(char* to, size_t size, UINT id) {
  CString text = AppletText(id);
  std::strncpy(to, text, size - 1);
  to[size - 1] = '\0';
}

void RunLogon(HWND controlPanel) {
  CWnd parent;
  parent.Attach(controlPanel);
  {
    const std::string& program = TheConfigApp().ProgramDirectory();
    profile::ProgramDirectorySwitch inProgramDirectory(program);
    CLogonDlg logon(program, &parent);
    logon.DoModal();
  }
  parent.Detach();
}

}  // namespace

// Win32's control panels ask with CPL_INQUIRE or CPL_NEWINQUIRE (the record's size is the Win32 one).
extern "C" LONG WINAPI CPlApplet(HWND controlPanel, UINT message, LPARAM, LPARAM parameter) try {
  switch (message) {
    case CPL_INIT:
    case CPL_GETCOUNT:
      return 1;
    case CPL_INQUIRE: {
      auto* info = reinterpret_cast<CPLINFO*>(parameter);
      info->idIcon = IDI_PROFCPL;
      info->idName = IDS_APPLET_NAME;
      info->idInfo = IDS_DESCRIPTION;
      info->lData = 0;
      return 0;
    }
    case CPL_NEWINQUIRE: {
      auto* info = reinterpret_cast<NEWCPLINFOA*>(parameter);
      info->dwSize = sizeof(NEWCPLINFOA);
      info->hIcon = LoadIconA(TheConfigApp().m_hInstance, MAKEINTRESOURCEA(IDI_PROFCPL));
      CopyText(info->szName, sizeof info->szName, IDS_APPLET_NAME);
      CopyText(info->szInfo, sizeof info->szInfo, IDS_DESCRIPTION);
      return 0;
    }
    case CPL_DBLCLK:
      RunLogon(controlPanel);
      return 0;
    default:
      return 0;
  }
} catch (...) {
  AfxReportCaughtException();
  return 0;
}
