// The read, reply, forward and environment option dialogs: each shows its section of the settings file
// when it opens and writes it on OK; Cancel writes nothing.
#pragma once

#include "placed_dialog.h"

class CReadOptionsDlg : public CPlacedDialog {
 public:
  CReadOptionsDlg();
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// The included-text options that replying and forwarding share.
class CIncludedTextDlg : public CPlacedDialog {
 public:
  CIncludedTextDlg(const char* templateName, long helpContext, const char* section);
  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  const char* section_;
};

class CReplyOptionsDlg : public CIncludedTextDlg {
 public:
  CReplyOptionsDlg();
  BOOL OnInitDialog() override;
  void OnOK() override;
};

class CForwardOptionsDlg : public CIncludedTextDlg {
 public:
  CForwardOptionsDlg();
};

class CEnvironmentDlg : public CPlacedDialog {
 public:
  CEnvironmentDlg();
  BOOL OnInitDialog() override;
  void OnOK() override;
};
