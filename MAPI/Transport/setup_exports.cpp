// The exports through which the profile applet configures the transport.
#include "setup_dialog.h"
#include "xport_app.h"

namespace {

const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

extern "C" BOOL WINAPI Setup(const char* userName, const char* section, const char* profileFile, CWnd* parent) try {
  CXportApp& app = TheXportApp();
  // White applies only while the dialog is up. Control reaches the line that sets grey even after
  // a failure, because the inner handler reports the exception and lets the function go on.
  app.SetDialogBkColor(kWhite);
  // Stands until DoModal returns, so an exception reported below makes Setup return FALSE, just as
  // a cancel does.
  INT_PTR result = IDCANCEL;
  try {
    CTransportSetupDlg dialog(userName, section, profileFile, &app, parent);
    result = dialog.DoModal();
  } catch (...) {
    AfxReportCaughtException();
  }
  app.SetDialogBkColor(kGrey);
  return result == IDOK;
} catch (...) {
  AfxReportCaughtException();
  return FALSE;
}

extern "C" void WINAPI SetDetails(const char* userName, const char* section, const char* profileFile, CWnd* parent,
                                  const char* realName, const char* mailAddress, const char* loginName,
                                  const char* password, const char* hostName, DWORD_PTR deliveryValue) try {
  // DoModal is not called here; the object only carries the profile names and the application to
  // ApplyDetails.
  CTransportSetupDlg dialog(userName, section, profileFile, &TheXportApp(), parent);
  dialog.ApplyDetails(realName, mailAddress, loginName, password, hostName, deliveryValue);
} catch (...) {
  AfxReportCaughtException();
}
