#include "selection_dialog.h"

#include "boxes.h"
#include "client_state.h"
#include "folder_lists.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

BEGIN_MESSAGE_MAP(CSelectionDlg, CPlacedDialog)
ON_BN_CLICKED(IDC_CHOOSER_USE, OnUse)
ON_BN_CLICKED(IDC_CHOOSER_EDIT, OnEdit)
ON_BN_CLICKED(IDC_CHOOSER_NEW, OnNew)
ON_BN_CLICKED(IDC_CHOOSER_DELETE, OnDelete)
ON_BN_CLICKED(IDC_CHOOSER_CANCEL, OnCancelButton)
ON_LBN_DBLCLK(IDC_CHOOSER_LIST, OnEdit)
END_MESSAGE_MAP()

namespace {

const char kComposeSection[] = "default_compose_options";
const char kDefaultMarker[] = "*";

long HelpContextOf(int mode) {
  if (mode == CSelectionDlg::kSignatures) return 819;
  if (mode == CSelectionDlg::kForms) return 820;
  return 821;
}

bool IsNone(const CString& name) { return name == LoadedString(IDS_NONE); }

}  // namespace

CSelectionDlg::CSelectionDlg(int mode, CWnd* parent)
    : CPlacedDialog("SELECTION_BOX", HelpContextOf(mode), parent), mode_(mode) {}

void CSelectionDlg::ListFiles(const char* pattern) {
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(MailDirectory + pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
      list_.AddString(found.cFileName);
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
}

void CSelectionDlg::MarkDefaultSignature() {
  CString wanted = ReadSettingString(kComposeSection, "default_signature_nameonly", LoadedString(IDS_NONE));
  int index = list_.FindString(-1, wanted);
  if (index < 0) index = 0;
  CString text;
  GetListBoxText(&list_, index, text);
  list_.DeleteString(index);
  list_.InsertString(index, text + kDefaultMarker);
}

BOOL CSelectionDlg::OnInitDialog() {
  CPlacedDialog::OnInitDialog();
  list_.SubclassDlgItem(IDC_CHOOSER_LIST, this);
  changed_ = FALSE;
  if (mode_ == kSignatures) {
    SetWindowText(LoadedString(IDS_SELECT_SIGNATURE));
    ListFiles("*.sig");
    SetDlgItemText(IDC_CHOOSER_USE, LoadedString(IDS_DEFAULT_BUTTON));
    list_.AddString(LoadedString(IDS_NONE));
    MarkDefaultSignature();
  } else if (mode_ == kForms) {
    SetWindowText(LoadedString(IDS_SELECT_FORM));
    ListFiles("*.frm");
  } else {
    SetWindowText(LoadedString(IDS_SELECT_STORE));
    char name[200] = {};
    ::GetPrivateProfileStringA("QuillanLocalMessageStore", "DisplayName", "", name, sizeof name, ProfileFilePath);
    list_.AddString(name[0] ? CString(name) : LoadedString(IDS_NONE));
    for (int id : {IDC_CHOOSER_EDIT, IDC_CHOOSER_USE, IDC_CHOOSER_NEW}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_CHOOSER_DELETE, LoadedString(IDS_USE_BUTTON));
  }
  list_.SetCurSel(0);
  return TRUE;
}

bool CSelectionDlg::Selected(CString& text) {
  int index = list_.GetCurSel();
  if (list_.GetCount() <= 0 || index < 0) return false;
  GetListBoxText(&list_, index, text);
  return true;
}

CString CSelectionDlg::SelectedName() {
  CString text;
  Selected(text);
  if (mode_ == kSignatures && text.Find(kDefaultMarker) >= 0) text = text.Left(text.GetLength() - 1);
  return text;
}

void CSelectionDlg::OnUse() {
  CString text;
  if (!Selected(text)) return;
  resultName_ = SelectedName();
  resultPath_ = MailDirectory + resultName_;
  EndDialog(kUseChosen);
}

void CSelectionDlg::OnEdit() {
  CString text;
  if (!Selected(text)) return;
  if (mode_ == kSignatures && IsNone(SelectedName())) {
    WarningBox(IDS_CANT_EDIT_SIGNATURE, IDS_MODULE_DIALOGS, 5);
    return;
  }
  resultName_ = SelectedName();
  resultPath_ = MailDirectory + resultName_;
  EndDialog(kEditChosen);
}

void CSelectionDlg::OnNew() {
  changed_ = TRUE;
  EndDialog(kNewChosen);
}

void CSelectionDlg::OnDelete() {
  CString text;
  if (!Selected(text)) return;
  if (mode_ == kSignatures && IsNone(SelectedName())) {
    WarningBox(IDS_CANT_DELETE_SIGNATURE, IDS_MODULE_DIALOGS, 2);
    return;
  }
  if (mode_ == kMessageStores) {
    chosenStoreName_ = text;
    chosenStoreIndex_ = list_.GetCurSel();
    EndDialog(kStoreChosen);
    return;
  }
  if (ConfirmBox(IDS_CONFIRM_DELETION) != IDOK) return;
  DeleteSelectedFile();
}

// The file goes by its name without the default marker; the default signature's keys go with it, and
// "[None]" becomes the default.
void CSelectionDlg::DeleteSelectedFile() {
  CString text, name = SelectedName();
  Selected(text);
  bool wasDefault = mode_ == kSignatures && text != name;
  ::DeleteFileA(MailDirectory + name);
  if (mode_ == kForms && name.GetLength() >= 4) ::DeleteFileA(MailDirectory + name.Left(name.GetLength() - 4) + ".fhr");
  changed_ = TRUE;
  int index = list_.GetCurSel();
  list_.DeleteString(index);
  if (wasDefault) {
    DeleteSetting(kComposeSection, "default_signature");
    DeleteSetting(kComposeSection, "default_signature_nameonly");
    MarkDefaultSignature();
  }
  list_.SetCurSel(index > 0 ? index - 1 : 0);
}
