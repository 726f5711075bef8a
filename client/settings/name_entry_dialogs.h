// The name entry dialog DATA_ENTRY_BOX (a new folder's, signature's or form's name) and the folder rename
// dialog RENAMEFOLDER.
#pragma once

#include "placed_dialog.h"

class CDataEntryDlg : public CPlacedDialog {
 public:
  CDataEntryDlg(UINT titleId, UINT labelId, long helpContext, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  CString text_;  // at most 79 characters
  UINT titleId_;
  UINT labelId_;  // 0 keeps the template's "Enter Name:"
};

class CRenameFolderDlg : public CPlacedDialog {
 public:
  explicit CRenameFolderDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  BOOL move_ = FALSE;
  BOOL second_ = FALSE;
  CString newName_;
  CString oldName_;
};
