/*
 * Turns the attachment table of a MAPI message into a drop-down list and opens the attachment
 * picked from it. Load makes one item per table row and stores the row index as the entry's item
 * data; OnSelect uses that index to get the item back, has OpenAttachment prepare it and then runs
 * the viewer on it. The open attachment and its file path stay in the item, so choosing the same
 * entry again reuses them. Load has to run before OnSelect can find an item.
 */
#include "attachment_list.h"

#include <string>

#include "attachment_names.h"
#include "attachment_view_dialog.h"
#include "boxes.h"
#include "client_state.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "mapi_props.h"
#include "modal.h"
#include "resource.h"
#include "window_helpers.h"

namespace {

// The index of a property's column in a row, whatever the type of the row's value; -1 when it has none.
int ColumnOf(const SRow& row, ULONG tag) {
  // Only the property ids are compared, because MAPI marks a property a row lacks by giving its
  // tag an error type: the column is still found when the first row has no value in it.
  for (ULONG i = 0; i < row.cValues; ++i)
    if (PROP_ID(row.lpProps[i].ulPropTag) == PROP_ID(tag)) return static_cast<int>(i);
  return -1;
}

// The row's value in that column when it has one of the property's type.
const SPropValue* ValueAt(const SRow& row, int column, ULONG tag) {
  return column < 0 ? nullptr : ValueWithTag(row.lpProps, row.cValues, static_cast<ULONG>(column), tag);
}

void AttachBox(const char* text, const char* caption) {
  modal::ShowMessageBox(TheMainWindow ? TheMainWindow->m_hWnd : nullptr, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// A referenced file is shown only when it lies in the folder the engine writes part files to: a stranger's
// message names no other file on this computer.
bool ReferencedFileAllowed(const CString& path) {
  if (path.IsEmpty()) return false;
  char full[MAX_PATH];
  // The full path has its ".." parts resolved before the folder test, so C:\parts\..\a.txt is
  // judged as C:\a.txt. The call returns 0 when it fails and the size it needs when the buffer is
  // too small; both are refused below.
  DWORD length = ::GetFullPathNameA(path, sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) return false;
  return IsDirectlyInside(full, EnginePartFolder());
}

}  // namespace

// The "[None]" entry goes in first, so each early exit leaves a usable list. Rows are then
// inserted in front of it, and it is removed at the end if at least one row got in.
void CAttachmentList::Load(CComboBox& list, LPMESSAGE message) {
  Free();
  list.ResetContent();
  list.AddString(LoadedString(IDS_NONE));
  list.SetCurSel(0);
  LPMAPITABLE table = nullptr;
  if (!message || MapiFailed(GetScode(message->GetAttachmentTable(0, &table))) || !table) return;
  ULONG count = 0;
  LPSRowSet rows = nullptr;
  if (!MapiFailed(GetScode(table->GetRowCount(1, &count))) && count) {
    table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
    table->SetColumns(nullptr, 0);
    table->QueryRows(static_cast<LONG>(count), 1, &rows);
  }
  if (rows && rows->cRows) {
    // The column positions are taken from the first row and used for all the others, as one query
    // gives each row the same columns.
    int extensionColumn = ColumnOf(rows->aRow[0], PR_ATTACH_EXTENSION);
    int numberColumn = ColumnOf(rows->aRow[0], PR_ATTACH_NUM);
    // Without a number column no row is listed, since OpenAttachment could not ask the message for
    // the attachment.
    for (ULONG j = 0; numberColumn >= 0 && j < rows->cRows; ++j) {
      auto item = std::make_unique<CAttachItem>();
      if (const SPropValue* number = ValueAt(rows->aRow[j], numberColumn, PR_ATTACH_NUM))
        item->number = static_cast<ULONG>(number->Value.l);
      const SPropValue* extension = ValueAt(rows->aRow[j], extensionColumn, PR_ATTACH_EXTENSION);
      std::string text = AttachmentEntryText(static_cast<long>(j),
                                             extension && extension->Value.lpszA ? extension->Value.lpszA : nullptr);
      // Inserting at j keeps table order and pushes "[None]" to the end. A failed insertion stops
      // the loop before the item is stored, so each entry's data stays a valid index into items_.
      int at = list.InsertString(static_cast<int>(j), text.c_str());
      if (at < 0) break;
      list.SetItemData(at, j);
      items_.push_back(std::move(item));
    }
  }
  // "[None]" is now the last entry. With two attachments the list holds three entries and index 2
  // is deleted; with none the count is 1 and it stays.
  if (list.GetCount() > 1) list.DeleteString(static_cast<UINT>(list.GetCount() - 1));
  list.SetCurSel(0);
  FreeRows(rows);
  table->Release();
}

void CAttachmentList::OnSelect(CComboBox& list, CWnd* window, LPMESSAGE message) {
  int selected = list.GetCurSel();
  if (selected < 0) return;
  list.EnableWindow(FALSE);
  CString text;
  list.GetLBText(selected, text);
  // "[None]" has no item data of its own, so it is recognised by its text before the data is used
  // as an index.
  if (text != LoadedString(IDS_NONE)) {
    CAttachItem* item = Item(static_cast<size_t>(list.GetItemData(selected)));
    if (item && OpenAttachment(*item, message)) {
      CAttachmentViewDlg viewer(*item, TheMainWindow, window);
      viewer.DoModal();
    }
  }
  list.EnableWindow(TRUE);
}

// A non-null item.attach marks an item that is ready, so each failure after the attachment is
// opened has to release it and set it back to null. Otherwise the next call would answer TRUE for
// an item without a file.
BOOL OpenAttachment(CAttachItem& item, LPMESSAGE message) {
  if (item.attach) return TRUE;
  if (!message) return FALSE;
  AttachmentStatus status(LoadedString(IDS_LOADING_ATTACHMENT));
  if (MapiFailed(GetScode(message->OpenAttach(item.number, nullptr, 0, &item.attach))) || !item.attach) {
    item.attach = nullptr;
    return FALSE;
  }
  // GetProps returns the values in the order of these tags, and the indexes 0 to 4 below depend on
  // it.
  SizedSPropTagArray<5> tags = {
      5, {PR_ATTACH_METHOD, PR_ATTACH_EXTENSION, PR_ATTACH_PATHNAME, PR_ATTACH_DATA_BIN, PR_ATTACH_FILENAME}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  auto fail = [&] {
    if (values) Mapi.freeBuffer(values);
    item.attach->Release();
    item.attach = nullptr;
    return FALSE;
  };
  if (MapiFailed(GetScode(item.attach->GetProps(tags.get(), &count, &values))) || !values || count != 5 ||
      values[0].ulPropTag != PR_ATTACH_METHOD)
    return fail();
  // A property the attachment lacks comes back with an error type in its tag, so the tag is
  // compared before the string pointer is read.
  auto text = [&](int index, ULONG tag) -> const char* {
    return values[index].ulPropTag == tag && values[index].Value.lpszA ? values[index].Value.lpszA : nullptr;
  };
  item.method = values[0].Value.l;
  if (const char* path = text(2, PR_ATTACH_PATHNAME)) item.path = path;
  if (const char* name = text(4, PR_ATTACH_FILENAME)) item.fileName = name;
  if (const char* extension = text(1, PR_ATTACH_EXTENSION)) item.extension = extension;
  const SPropValue* data = values[3].ulPropTag == PR_ATTACH_DATA_BIN ? &values[3] : nullptr;

  // The data the message holds is shown from a file of the item's own: by value, and (in this store) a
  // reference to resolve whose file the store has taken in.
  bool fromData = item.method == ATTACH_BY_VALUE || (item.method == ATTACH_BY_REF_RESOLVE && data);
  if (fromData) {
    // The path named by the message is dropped here; from now on the item has a path only if its
    // data has been written out.
    item.path.Empty();
    if (!data) {
      AttachBox("Unable to write to temporary file", "Attach");
      return fail();
    }
    std::string path;
    switch (WriteAttachmentTempFile(data->Value.bin.lpb, data->Value.bin.cb, ReducedExtension(item.extension.str()),
                                    path)) {
      case TempFileResult::kWritten:
        // The path and ownsFile are set together, and only after a complete write, so an item owns
        // no file it failed to make.
        item.path = path.c_str();
        item.ownsFile = true;
        break;
      case TempFileResult::kNoName:
        AttachBox("Unable to make temp filename", "Attachment");
        return fail();
      case TempFileResult::kNotCreated:
        AttachBox("Unable to create temp file", "Attachment");
        return fail();
      case TempFileResult::kShortWrite:
        AttachBox("Unable to write to temporary file", "Attach");
        return fail();
    }
  } else if (item.method >= ATTACH_BY_REFERENCE && item.method <= ATTACH_BY_REF_ONLY &&
             !ReferencedFileAllowed(item.path)) {
    // The box quotes the path, so it is built before the path is emptied.
    ErrorBoxText(LoadedString(IDS_CANT_OPEN_ATTACHMENT) + item.path + "\"", IDS_MODULE_ATTACHMENTS, 7);
    item.path.Empty();
    return fail();
  }
  Mapi.freeBuffer(values);
  return TRUE;
}
