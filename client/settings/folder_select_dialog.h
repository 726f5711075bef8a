// CFolderSelectDlg: the folder chooser over the open store's folders. SELECT_FOLDER for filing messages
// (kFileMessages) and the compose options' save folder (kSaveFolderOption); MOVE_FOLDER for moving
// (kMoveFolder) and copying (kCopyFolder) a folder, with the folder's name in its From field.
#pragma once

#include "entry_id.h"
#include "placed_dialog.h"

class CFolderSelectDlg : public CPlacedDialog {
 public:
  static constexpr int kMoveFolder = 136;
  static constexpr int kCopyFolder = 138;
  static constexpr int kSaveFolderOption = 171;
  static constexpr int kFileMessages = 176;

  explicit CFolderSelectDlg(int mode, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnListDoubleClick() { OnOK(); }

  int mode_;
  int resultIndex_ = -1;
  BOOL move_ = FALSE;
  BOOL closeAfterFiling_ = FALSE;
  CString chosenText_;
  CString chosenPath_;
  CEntryID chosenId_;
  CString captionOverride_;
  CString fromText_;

 private:
  CListBox folders_;  // the visible list
  CListBox names_;    // the folders' names, never shown
  DECLARE_MESSAGE_MAP()
};
