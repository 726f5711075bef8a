#include "name_entry_dialogs.h"

#include "resource.h"

namespace {

const int kNameLimit = 79;

}  // namespace

CDataEntryDlg::CDataEntryDlg(UINT titleId, UINT labelId, long helpContext, CWnd* parent)
    : CPlacedDialog("DATA_ENTRY_BOX", helpContext, parent), titleId_(titleId), labelId_(labelId) {}

BOOL CDataEntryDlg::OnInitDialog() {
  CPlacedDialog::OnInitDialog();
  CString text;
  text.LoadString(titleId_);
  SetWindowText(text);
  if (labelId_) {
    text.LoadString(labelId_);
    SetDlgItemText(IDC_ENTRY_LABEL, text);
  }
  return TRUE;
}

void CDataEntryDlg::OnOK() {
  text_ = ControlText(this, IDC_ENTRY_EDIT, kNameLimit);
  EndDialog(1);
}

void CDataEntryDlg::OnCancel() {
  text_.Empty();
  EndDialog(2);
}

CRenameFolderDlg::CRenameFolderDlg(CWnd* parent) : CPlacedDialog("RENAMEFOLDER", 829, parent) {}

BOOL CRenameFolderDlg::OnInitDialog() {
  CPlacedDialog::OnInitDialog();
  SetDlgItemText(IDC_RENAME_FROM, oldName_);
  if (move_ == 1 && second_ == 0) {
    CString caption;
    caption.LoadString(IDS_MOVE_FOLDER);
    SetWindowText(caption);
  }
  return TRUE;
}

void CRenameFolderDlg::OnOK() {
  newName_ = ControlText(this, IDC_RENAME_TO, kNameLimit);
  EndDialog(1);
}

void CRenameFolderDlg::OnCancel() {
  newName_.Empty();
  EndDialog(2);
}
