// The exports through which the profile applet configures the transport.
#include "setup_dialog.h"
#include "xport_app.h"

namespace {

const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

extern "C" BOOL WINAPI Setup(const char* userName, const char* section, const char* profileFile, CWnd* parent) {
  CXportApp& app = TheXportApp();
  app.SetDialogBkColor(kWhite);
  CTransportSetupDlg dialog(userName, section, profileFile, &app, parent);
  INT_PTR result = dialog.DoModal();
  app.SetDialogBkColor(kGrey);
  return result == IDOK;
}

extern "C" void WINAPI SetDetails(const char* userName, const char* section, const char* profileFile, CWnd* parent,
                                  const char* realName, const char* mailAddress, const char* loginName,
                                  const char* password, const char* hostName, DWORD_PTR deliveryValue) {
  CTransportSetupDlg dialog(userName, section, profileFile, &TheXportApp(), parent);
  dialog.ApplyDetails(realName, mailAddress, loginName, password, hostName, deliveryValue);
}
