// The owner-drawn, disabled button that shows the program icon with a shadow, in the About box and the
// splash. It ignores background erasing.
#pragma once

#include "framework.h"

class CLogoButton : public CButton {
 public:
  // Takes over the dialog's control and sizes it to twice the icon size plus 8 pixels.
  BOOL Attach(CDialog* dialog, UINT id);
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
