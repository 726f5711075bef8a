// The store window's folder commands: create a subfolder of the selected row, rename, copy, move and delete
// the selected folder. Each ends by refilling the tree once it has reached the store, whatever the store said.
#include <string>
#include <vector>

#include "boxes.h"
#include "client_state.h"
#include "file_checks.h"
#include "folder_family.h"
#include "folder_lists.h"
#include "folder_rows.h"
#include "folder_select_dialog.h"
#include "list_operations.h"
#include "list_windows.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "name_entry_dialogs.h"
#include "placed_dialog.h"
#include "resource.h"
#include "settings_file.h"
#include "store_window.h"
#include "window_helpers.h"

namespace {

const int kDialogOffsetX = 137, kDialogOffsetY = 22;
const long kCreateHelpContext = 818;
const ULONG kDeleteEverything = DEL_MESSAGES | DEL_FOLDERS;

LPENTRYID AsEntryId(const CEntryID& id) { return reinterpret_cast<LPENTRYID>(const_cast<uint8_t*>(id.Bytes())); }

// Asks for a name until it passes the folder name check; false on Cancel (or, for a rename, an empty name).
template <typename Ask>
bool AskFolderName(Ask ask, int refusalNumber, CString& name) {
  for (;;) {
    if (!ask(name)) return false;
    if (ValidateFileName(name, 0) == 0) return true;
    ErrorBox(IDS_INVALID_FILE_NAME, IDS_MODULE_MSTORE, refusalNumber);
  }
}

}  // namespace

CEntryID FolderEntryId(LPMAPIFOLDER folder) {
  CEntryID id;
  SizedSPropTagArray<1> tags = {1, {PR_ENTRYID}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  if (folder && !MapiFailed(GetScode(folder->GetProps(tags.get(), &count, &values))) && values && count == 1 &&
      values[0].ulPropTag == PR_ENTRYID)
    id.Assign(values[0].Value.bin.lpb, values[0].Value.bin.cb);
  if (values) Mapi.freeBuffer(values);
  return id;
}

std::vector<std::string> CMStoreWindow::RowTexts() const {
  std::vector<std::string> texts;
  for (int r = 0; r < tree_.GetCount(); ++r) texts.push_back(tree_.RowText(r).str());
  return texts;
}

void CMStoreWindow::OnUpdateFolderCommand(CCmdUI* cmdUI) { cmdUI->Enable(tree_.GetCurSel() > 0); }

void CMStoreWindow::CloseListsOfSubtree(int row) {
  int end = SubtreeEnd(RowTexts(), row);
  for (int r = row; r < end; ++r) {
    if (!ParseFolderRow(tree_.RowText(r).str()).open) continue;
    const CEntryID* id = tree_.RowEntryId(r);
    HWND window = id ? FindListWindowForFolderId(id->Length(), id->Bytes()) : nullptr;
    CWnd* object = window ? CWnd::FromHandlePermanent(window) : nullptr;
    if (object && object->IsKindOf(RUNTIME_CLASS(CMessageList))) static_cast<CMessageList*>(object)->CloseWindow();
  }
}

void CMStoreWindow::OnCreateFolder() {
  int row = tree_.GetCurSel();
  if (row < 0) {
    ErrorBox(IDS_NO_PARENT_SELECTED, IDS_MODULE_MSTORE, 1);
    return;
  }
  CString name;
  bool named = AskFolderName(
      [](CString& text) {
        CDataEntryDlg dialog(IDS_CREATE_FOLDER, IDS_CREATE_FOLDER, kCreateHelpContext);
        if (RunBesideMainWindow(dialog, kDialogOffsetX, kDialogOffsetY) != 1) return false;
        text = dialog.text_;
        return true;
      },
      11, name);
  if (!named) return;
  LPMAPIFOLDER parent = OpenFolderAt(row);
  if (!parent) return;
  BeginWaitCursor();
  ShowStatus(IDS_CREATING);
  LPMAPIFOLDER made = nullptr;
  std::string text = name.str();
  SCODE sc = GetScode(parent->CreateFolder(FOLDER_GENERIC, &text[0], const_cast<char*>(""), nullptr, 0, &made));
  ShowStatus(IDS_READY);
  parent->Release();
  EndWaitCursor();
  // A folder that was not made has no identifier to select: the tree keeps the parent's row.
  if (MapiFailed(sc) || !made) {
    if (made) made->Release();
    if (sc == MAPI_E_COLLISION)
      WarningBox(IDS_FOLDER_COLLISION, IDS_MODULE_MSTORE, 2);
    else
      ErrorBox(IDS_FOLDER_NOT_CREATED, IDS_MODULE_MSTORE, 3);
    FillFolderTree(row);
    return;
  }
  CEntryID id = FolderEntryId(made);
  FillFolderTree(id.Length() ? 0 : row, id.Length(), AsEntryId(id));
  made->Release();
}

void CMStoreWindow::OnRenameFolder() {
  int row = tree_.GetCurSel();
  if (row <= 0) return;
  CString oldName = ParseFolderRow(tree_.RowText(row).str()).name.c_str();
  CString name;
  bool named = AskFolderName(
      [&oldName](CString& text) {
        CRenameFolderDlg dialog;
        dialog.oldName_ = oldName;
        if (RunBesideMainWindow(dialog, kDialogOffsetX, kDialogOffsetY) != 1 || dialog.newName_.IsEmpty()) return false;
        text = dialog.newName_;
        return true;
      },
      12, name);
  if (!named) return;
  int parentRow = ParentRow(RowTexts(), row);
  if (parentRow < 0) {
    ErrorBox(IDS_PARENT_NOT_FOUND, IDS_MODULE_MSTORE, 4);
    return;
  }
  LPMAPIFOLDER parent = OpenFolderAt(parentRow);
  LPMAPIFOLDER folder = OpenFolderAt(row);
  if (parent && folder) {
    BeginWaitCursor();
    ShowStatus(IDS_RENAMING);
    char newName[80] = {};
    lstrcpynA(newName, name, sizeof newName);
    SCODE sc = GetScode(folder->CopyFolder(parent, newName, 0, nullptr, FOLDER_MOVE));
    ShowStatus(IDS_READY);
    EndWaitCursor();
    if (sc == MAPI_E_COLLISION) WarningBox(IDS_FOLDER_COLLISION, IDS_MODULE_MSTORE, 5);
  }
  if (folder) folder->Release();
  if (parent) parent->Release();
  FillFolderTree(row);
}

void CMStoreWindow::OnCopyFolder() { CopyOrMoveFolder(FALSE); }

void CMStoreWindow::OnMoveFolder() { CopyOrMoveFolder(TRUE); }

void CMStoreWindow::CopyOrMoveFolder(BOOL move) {
  int row = tree_.GetCurSel();
  if (row <= 0) return;
  CFolderSelectDlg dialog(move ? CFolderSelectDlg::kMoveFolder : CFolderSelectDlg::kCopyFolder);
  dialog.fromText_ = GetFolderPath(row);
  if (RunBesideMainWindow(dialog, kDialogOffsetX, kDialogOffsetY) != 1 || dialog.resultIndex_ < 0) return;
  CInterfacePtr<IMAPIFolder> destination;
  ULONG length = 0;
  LPBYTE bytes = nullptr;
  if (OpenFolderByIndex(dialog.resultIndex_, &destination, &length, &bytes) != 0) return;
  CEntryID destinationId;
  destinationId.Assign(bytes, length);
  delete[] bytes;
  // The store would refuse it too; the user is told why.
  int destinationRow = RowOfFolder(destinationId.Length(), destinationId.Bytes());
  if (destinationRow >= 0 && InSubtree(RowTexts(), row, destinationRow)) {
    WarningBox(IDS_FOLDER_INTO_ITSELF, IDS_MODULE_MSTORE, 13);
    return;
  }
  LPMAPIFOLDER folder = OpenFolderAt(row);
  if (folder) {
    BeginWaitCursor();
    ShowStatus(move ? IDS_MOVING : IDS_COPYING);
    SCODE sc =
        GetScode(folder->CopyFolder(destination.Get(), const_cast<char*>(""), 0, nullptr, move ? FOLDER_MOVE : 0));
    ShowStatus(IDS_READY);
    EndWaitCursor();
    if (sc == MAPI_E_COLLISION) WarningBox(IDS_FOLDER_COLLISION, IDS_MODULE_MSTORE, 6);
    folder->Release();
  }
  FillFolderTree(0, destinationId.Length(), AsEntryId(destinationId));
}

void CMStoreWindow::OnDeleteFolder() {
  int row = tree_.GetCurSel();
  if (row <= 0) return;
  CString name = ParseFolderRow(tree_.RowText(row).str()).name.c_str();
  CString blank(" "), mark = LoadedString(IDS_QUESTION_MARK);
  if (ReadSettingInt("environment", "deletion_prompt", 1) == 1 &&
      ConfirmBoxText(LoadedString(IDS_DELETE_FOLDER_QUESTION) + blank + name + blank + mark) != IDOK)
    return;
  CloseListsOfSubtree(row);
  CEntryID id;
  GetFolderEntryIdAt(row, id);
  int parentRow = ParentRow(RowTexts(), row);
  LPMAPIFOLDER parent = parentRow >= 0 ? OpenFolderAt(parentRow) : nullptr;
  if (parent) {
    BeginWaitCursor();
    ShowStatus(IDS_DELETING);
    SCODE sc = GetScode(parent->DeleteFolder(id.Length(), AsEntryId(id), 0, nullptr, 0));
    ShowStatus(IDS_READY);
    EndWaitCursor();
    if (sc == MAPI_E_NO_ACCESS) {
      CString question = LoadedString(IDS_THE_FOLDER) + blank + name + blank + LoadedString(IDS_IS_NOT_EMPTY) + blank +
                         LoadedString(IDS_STILL_DELETE) + blank + mark;
      if (ConfirmBoxText(question) != IDOK) {
        parent->Release();
        return;
      }
      parent->DeleteFolder(id.Length(), AsEntryId(id), 0, nullptr, kDeleteEverything);
    }
    parent->Release();
  }
  FillFolderTree(row);
}
