// What the transport calls by name.
#include "pop3_app.h"
#include "pop3_module.h"
#include "setup_dialog.h"

namespace {

const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

extern "C" CReception* WINAPI ConstructReception(CXportSupport* support, const char* section) try {
  return new CPOP3(support, section);
} catch (...) {
  boundary::CaughtOutOfMemory();
  return nullptr;
}

// The module's setup dialog, run from the transport's setup.
extern "C" void WINAPI Setup(const char* userName, const char* section, const char* profileFile, CXportDLL*,
                             CWnd* parent) {
  SetModuleDialogColour(kWhite);
  try {
    CPOP3SetupDlg dialog(userName, section, profileFile, parent);
    dialog.DoModal();
  } catch (...) {
    AfxReportCaughtException();
  }
  SetModuleDialogColour(kGrey);
}

// The transport's setup hands on the login it was given.
extern "C" void WINAPI SetDetails(const char* userName, const char* section, const char* profileFile, CXportDLL*,
                                  CWnd* parent, const char* loginName, const char* password, const char* hostName) try {
  CPOP3SetupDlg dialog(userName, section, profileFile, parent);
  dialog.WriteLogin(hostName, loginName, password);
} catch (...) {
  AfxReportCaughtException();
}
