// The About box: version, free memory, coprocessor and free disk space, and a hidden access code typed as
// Ctrl+letters that opens the credits.
#pragma once

#include "framework.h"
#include "logo_button.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  BOOL OnInitDialog() override;

 private:
  CLogoButton logo_;
};

// The access code's edit control procedure, and whether the credits dialog is open.
LRESULT CALLBACK CreditsKeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
bool CreditsOpen();
