// The start-up splash: the program logo and version in a modeless dialog that stays hidden until the
// application shows it.
#pragma once

#include "framework.h"
#include "logo_button.h"

class CSplashDlg : public CDialog {
 public:
  BOOL Create(CWnd* parent);
  BOOL OnInitDialog() override;

 private:
  CLogoButton logo_;
};
