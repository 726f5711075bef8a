// What the transport calls by name.
#include "pop3_module.h"
#include "reception_exports.h"
#include "setup_dialog.h"

extern "C" CReception* WINAPI ConstructReception(CXportSupport* support, const char* section) {
  return ConstructModule<CPOP3>(support, section);
}

// The module's setup dialog, run from the transport's setup.
extern "C" void WINAPI Setup(const char* userName, const char* section, const char* profileFile, CXportDLL*,
                             CWnd* parent) {
  RunSetupDialog<CPOP3SetupDlg>(userName, section, profileFile, parent);
}

// The transport's setup hands on the login it was given.
extern "C" void WINAPI SetDetails(const char* userName, const char* section, const char* profileFile, CXportDLL*,
                                  CWnd* parent, const char* loginName, const char* password, const char* hostName) try {
  CPOP3SetupDlg dialog(userName, section, profileFile, parent);
  dialog.WriteLogin(hostName, loginName, password);
} catch (...) {
  AfxReportCaughtException();
}
