// CSelectionDlg: the chooser of a signature file, a form file or the message store. It ends with
// kNewChosen, kEditChosen or kUseChosen (with the file's path and name), kStoreChosen (with the store's
// name) or 2 for Cancel; `changed_` tells whether a file was deleted or a new one asked for.
#pragma once

#include "placed_dialog.h"

class CSelectionDlg : public CPlacedDialog {
 public:
  static constexpr int kSignatures = 150;
  static constexpr int kForms = 152;
  static constexpr int kMessageStores = 157;
  static constexpr int kStoreChosen = 1;
  static constexpr int kNewChosen = 10;
  static constexpr int kEditChosen = 12;
  static constexpr int kUseChosen = 14;

  explicit CSelectionDlg(int mode, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnUse();
  void OnEdit();
  void OnNew();
  void OnDelete();
  void OnCancelButton() { EndDialog(2); }

  int chosenStoreIndex_ = -1;
  CString chosenStoreName_;
  int mode_;
  BOOL changed_ = FALSE;
  CString resultPath_;
  CString resultName_;

 private:
  void ListFiles(const char* pattern);
  void MarkDefaultSignature();
  bool Selected(CString& text);
  // The selected entry's file name: a signature's default marker dropped.
  CString SelectedName();
  void DeleteSelectedFile();
  CListBox list_;
  DECLARE_MESSAGE_MAP()
};
