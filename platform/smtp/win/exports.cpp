// What the transport calls by name.
#include "boundary.h"
#include "setup_dialog.h"
#include "smtp_app.h"
#include "smtp_module.h"

namespace {

const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

extern "C" CDelivery* WINAPI ConstructDelivery(CXportSupport* support, const char* section) try {
  return new CSMTP(support, section);
} catch (...) {
  boundary::CaughtOutOfMemory();
  return nullptr;
}

// The module's setup dialog, run from the transport's setup.
extern "C" void WINAPI Setup(const char*, const char* section, const char* profileFile, CXportDLL*, CWnd* parent) {
  SetModuleDialogColour(kWhite);
  try {
    CSMTPSetupDlg dialog(section, profileFile, parent);
    dialog.DoModal();
  } catch (...) {
    AfxReportCaughtException();
  }
  SetModuleDialogColour(kGrey);
}

// The transport's setup hands on one value: the mail server's name (a string), or nothing.
extern "C" void WINAPI SetDetails(const char*, const char* section, const char* profileFile, CXportDLL*, CWnd* parent,
                                  DWORD_PTR value) try {
  const char* hostName = reinterpret_cast<const char*>(value);
  if (!hostName || !*hostName) return;
  CSMTPSetupDlg dialog(section, profileFile, parent);
  dialog.WriteHost(hostName);
} catch (...) {
  AfxReportCaughtException();
}
