#include "folder_select_dialog.h"

#include "client_state.h"
#include "folder_lists.h"
#include "folder_names.h"
#include "modal.h"
#include "resource.h"
#include "settings_file.h"

BEGIN_MESSAGE_MAP(CFolderSelectDlg, CPlacedDialog)
ON_LBN_DBLCLK(IDC_CHOOSER_LIST, OnListDoubleClick)
END_MESSAGE_MAP()

namespace {

const char kSection[] = "folder_select";

const char* TemplateOf(int mode) {
  return mode == CFolderSelectDlg::kMoveFolder || mode == CFolderSelectDlg::kCopyFolder ? "MOVE_FOLDER"
                                                                                        : "SELECT_FOLDER";
}

long HelpContextOf(int mode) {
  if (mode == CFolderSelectDlg::kCopyFolder) return 828;
  if (mode == CFolderSelectDlg::kMoveFolder) return 833;
  return 831;
}

void SetCaption(CWnd* dialog, UINT textId) {
  CString caption;
  caption.LoadString(textId);
  dialog->SetWindowText(caption);
}

}  // namespace

CFolderSelectDlg::CFolderSelectDlg(int mode, CWnd* parent)
    : CPlacedDialog(TemplateOf(mode), HelpContextOf(mode), parent), mode_(mode) {}

BOOL CFolderSelectDlg::OnInitDialog() {
  CPlacedDialog::OnInitDialog();
  folders_.SubclassDlgItem(IDC_CHOOSER_LIST, this);
  names_.Create(WS_CHILD, CRect(0, 0, 0, 0), this, IDC_HIDDEN_FOLDER_NAMES);
  folders_.ResetContent();
  names_.ResetContent();
  folders_.SetFont(&FixedFont);
  if (mode_ == kFileMessages) {
    SetCaption(this, IDS_SAVE_TO_FOLDER);
    CheckDlgButton(IDC_MOVE_MESSAGES, ReadSettingInt(kSection, "move_message", 0) == 1);
    CheckDlgButton(IDC_CLOSE_AFTER_FILING, ReadSettingInt(kSection, "close_after_filing", 0) == 1);
  } else if (mode_ == kMoveFolder || mode_ == kCopyFolder) {
    SetDlgItemText(IDC_FROM_FOLDER, fromText_);
    if (mode_ == kMoveFolder) SetCaption(this, IDS_MOVE_FOLDER);
  } else {
    for (int id : {IDC_MOVE_MESSAGES, IDC_CLOSE_AFTER_FILING})
      if (CWnd* box = GetDlgItem(id)) box->ShowWindow(SW_HIDE);
  }
  if (!captionOverride_.IsEmpty()) SetWindowText(captionOverride_);
  if (FillFolderList(&folders_, &names_) == 0 && folders_.GetCount() > 0) {
    folders_.DeleteString(0);
    names_.DeleteString(0);
  }
  folders_.SetCurSel(0);
  return TRUE;
}

void CFolderSelectDlg::OnOK() {
  if (mode_ == kFileMessages) {
    move_ = IsDlgButtonChecked(IDC_MOVE_MESSAGES) == 1;
    closeAfterFiling_ = IsDlgButtonChecked(IDC_CLOSE_AFTER_FILING) == 1;
    WriteFlag(kSection, "move_message", move_);
    WriteFlag(kSection, "close_after_filing", closeAfterFiling_);
  }
  int selected = folders_.GetCurSel();
  if (folders_.GetCount() <= 0 || selected < 0) {
    resultIndex_ = -1;
    return;
  }
  CString name;
  GetListBoxText(&names_, selected, name);
  if (mode_ == kSaveFolderOption && (name == "IN-TRAY" || name == "OUT-TRAY")) {
    modal::ShowMessageBox(m_hWnd, "You cannot save messages to the IN-TRAY or OUT-TRAY", "Compose defaults", MB_OK);
    resultIndex_ = -1;
    return;
  }
  ULONG length = 0;
  LPBYTE bytes = nullptr;
  if (OpenFolderByIndex(selected, nullptr, &length, &bytes) != 0) {  // the folder has gone: its box was shown
    resultIndex_ = -1;
    return;
  }
  chosenId_.Assign(bytes, length);
  delete[] bytes;
  GetListBoxText(&folders_, selected, chosenText_);
  chosenPath_ = FolderPathText(name.str()).c_str();
  resultIndex_ = selected;
  EndDialog(1);
}
