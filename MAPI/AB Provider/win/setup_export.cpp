// The export through which the profile applet configures the address book.
#include <io.h>

#include "book_app.h"
#include "setup_dialog.h"

namespace {

// Restored after the dialog, so the white set for it does not stay with the application.
const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

extern "C" BOOL WINAPI Setup(const char* userName, const char* section, const char* profilePath, CWnd* parent) try {
  CBookApp& app = TheBookApp();
  app.SetDialogBkColor(kWhite, RGB(0, 0, 0));
  BOOL configured = FALSE;
  try {
    // The null test comes first because _access needs a path; mode 0 asks only whether the file
    // exists.
    if (profilePath == nullptr || _access(profilePath, 0) != 0) {
      AfxMessageBox("Profile not found", MB_OK | MB_ICONEXCLAMATION);
    } else {
      CBookSetupDlg dialog(userName, section, profilePath, parent);
      configured = dialog.DoModal() == IDOK;
    }
  } catch (...) {
    AfxReportCaughtException();
  }
  app.SetDialogBkColor(kGrey);
  return configured;
} catch (...) {
  AfxReportCaughtException();
  return FALSE;
}
