// The base of the client's small modal dialogs: opened at the screen position its caller gives (kept inside
// the screen), with a Help button (210) that opens the dialog's help context, and flag keys shown as check
// boxes and radio buttons ("1" = checked) and written back as "1" or "0".
#pragma once

#include "framework.h"

class CPlacedDialog : public CDialog {
 public:
  CPlacedDialog(const char* templateName, long helpContext, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnHelp();

  int x_ = 0, y_ = 0;

 protected:
  long helpContext_;
  DECLARE_MESSAGE_MAP()
};

// Runs the dialog modally with its corner at the given offset from the main window's corner.
int RunBesideMainWindow(CPlacedDialog& dialog, int offsetX, int offsetY);

struct FlagControl {
  int id;
  const char* key;
  int defaultValue;
};

void ShowFlags(CWnd* dialog, const char* section, const FlagControl* flags, size_t count);
void WriteFlags(CWnd* dialog, const char* section, const FlagControl* flags, size_t count);
void WriteFlag(const char* section, const char* key, bool set);

// A control's text, at most `limit` characters of it.
CString ControlText(CWnd* dialog, int id, int limit);
