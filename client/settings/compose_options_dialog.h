// CComposeOptionsDlg: the compose options, for all new messages (mode kGlobal, [default_compose_options]) or
// for one message (mode kPerMessage: read from the defaults or from [temp_compose_options], written to
// [temp_compose_options]).
#pragma once

#include "address_edit.h"
#include "entry_id.h"
#include "placed_dialog.h"

class CComposeOptionsDlg : public CPlacedDialog {
 public:
  static constexpr int kGlobal = 0;
  static constexpr int kPerMessage = 1;

  explicit CComposeOptionsDlg(int mode, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnWordWrapClicked();
  void OnAutoSaveClicked();

  int mode_;
  int perMessageChoice_ = 1;  // 1: read [default_compose_options], otherwise [temp_compose_options]
  BOOL hardReturnsSwitch_ = TRUE;
  CString section_;
  CAddressEdit bcc_{CAddressEdit::kInOptions};
  CAddressEdit replyTo_{CAddressEdit::kInOptions};
  CEntryID saveFolder_;

 private:
  void ShowSaveFolder();
  bool WidthAccepted();
  DECLARE_MESSAGE_MAP()
};
