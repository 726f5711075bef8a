// Deleting messages from a list, and on behalf of a read window: the questions, the read windows that show
// a message, and the store's deletion; the lines go with the table's notifications.
#include <string>

#include "boxes.h"
#include "entry_list.h"
#include "list_operations.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "message_list_open.h"
#include "message_list_readers.h"
#include "modal.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

namespace {

// Deletes messages through the store's folder, either the selected lines or the one message a read
// window names. Both paths ask about messages that are open, close the read windows concerned,
// gather entry identifiers and then make a single deletion call. The open count in each record
// decides whether a question is needed. No line is removed here, so list positions are read again
// after the deletion.
const int kOneLine = '\\';
const int kDialogOffsetX = 200, kDialogOffsetY = 22;

CString OpenMessageQuestion(const char* subject, UINT questionId) {
  return LoadedString(IDS_THE_MESSAGE) + " \"" + subject + "\" " + LoadedString(questionId);
}

// A missing folder is reported as a failure code, so callers have one error path. The status line
// is back to ready before they show an error box.
SCODE DeleteFromFolder(IMAPIFolder* folder, MessageEntryList& entries) {
  ShowStatus(IDS_DELETING);
  ULONG done = 0;
  SCODE status = folder ? GetScode(folder->DeleteMessages(entries.Get(), 0, nullptr, 0, &done)) : MAPI_E_NO_ACCESS;
  ShowStatus(IDS_READY);
  return status;
}

}  // namespace

void CMessageList::OnDelete() { DeleteSelected(); }

void CMessageList::OnUpdateSelectionCommand(CCmdUI* cmdUI) { cmdUI->Enable(list_.GetSelCount() > 0); }

// Lines without an identifier are passed over: three selected lines, one of them without, give two
// entries and true. False means there is nothing to hand to the store.
bool CMessageList::BuildSelectedEntryList(int mode, int line, MessageEntryList& entries) {
  std::vector<int> lines;
  if (mode == kOneLine) {
    lines.push_back(line);
  } else {
    lines = SelectedLines(list_);
    if (lines.empty()) {
      ErrorBox(IDS_NO_ITEMS_SELECTED, IDS_MODULE_MESSLIST, 8);
      return false;
    }
  }
  for (int each : lines) {
    std::string id = EntryIdBytes(list_.Entry(each));
    if (!id.empty()) entries.Add(static_cast<ULONG>(id.size()), id.data());
  }
  return entries.Count() > 0;
}

// A window that stays open after its close would be found again: the search ends there.
void CMessageList::CloseReadWindows(ULONG length, const void* id, HWND except) {
  if (!ReaderLinks.findReadWindow || !ReaderLinks.closeReadWindow) return;
  for (;;) {
    // The entry is looked up anew in each round, since closing a window can change its open count
    // or the list itself.
    CMessageEntry* entry = list_.Entry(FindEntry(length, id));
    if (!entry || entry->openCount == 0) return;
    CWnd* reader = ReaderLinks.findReadWindow(length, id, except);
    if (!reader) return;
    // The handle is saved first, because the reader object may be gone once its window has closed.
    HWND handle = reader->m_hWnd;
    ReaderLinks.closeReadWindow(reader);
    if (::IsWindow(handle)) return;
  }
}

void CMessageList::DeleteSelected() {
  if (list_.GetCount() <= 0 || list_.GetSelCount() <= 0) return;
  if (ReadSettingInt("environment", "deletion_prompt", 1) == 1) {
    CPoint at = BesideMainWindow(kDialogOffsetX, kDialogOffsetY);
    if (ConfirmDialog(IDS_CONFIRM_MESSAGE_DELETION, at.x, at.y) != 1) return;
  }
  // The line numbers are gathered once, so clearing a selection inside the loop does not disturb
  // it. Clearing is also how a message is spared: the entry list is built afterwards from what is
  // still selected.
  for (int line : SelectedLines(list_)) {
    CMessageEntry* entry = list_.Entry(line);
    if (!entry || entry->openCount == 0) continue;
    if (ConfirmBoxText(OpenMessageQuestion(entry->Subject(), IDS_BEING_READ)) != IDOK) {
      list_.SetSel(line, FALSE);
      continue;
    }
    // The identifier is copied because the record may be replaced while windows close; the entry
    // is fetched again below for the same reason.
    std::string id = EntryIdBytes(entry);
    CloseReadWindows(static_cast<ULONG>(id.size()), id.data(), nullptr);
    entry = list_.Entry(line);
    if (entry && entry->openCount != 0) {
      modal::ShowMessageBox(nullptr, "Message still open\n(Can't delete it)", "Internal Error",
                            MB_TASKMODAL | MB_ICONEXCLAMATION);
      list_.SetSel(line, FALSE);
    }
  }
  MessageEntryList entries;
  if (!BuildSelectedEntryList(0, 0, entries)) return;
  BeginWaitCursor();
  SCODE status = DeleteFromFolder(folder_.Get(), entries);
  EndWaitCursor();
  // Warnings count as errors too, so a deletion that was only partly done is also reported.
  if (status != S_OK) ErrorBox(IDS_ACCESS_ERROR_DELETING, IDS_MODULE_MESSLIST, 6);
}

int CMessageList::DeleteFromReader(HWND reader, const char* subject, ULONG length, const void* id, int direction) {
  std::string shown = std::string(subject ? subject : "").substr(0, 45);
  int line = FindEntry(length, id);
  if (line < 0) return kNotInList;
  // A selected line lets the notification handler pass the selection to a neighbour when the line
  // goes; an unselected one would leave the list without a selection.
  if (list_.GetSelCount() <= 0) list_.SetSel(line, TRUE);
  CMessageEntry* entry = list_.Entry(line);
  int count = entry ? entry->openCount : 0;
  // With direction 0 the reader still shows this message, so one open window is its own and 2 or
  // more raise the question. After a step the reader has moved on, and a count of 1 already means
  // another window.
  if ((direction != 0 && count > 0) || (direction == 0 && count > 1)) {
    if (ConfirmBoxText(OpenMessageQuestion(shown.c_str(), IDS_OPEN_MORE_THAN_ONCE)) != IDOK) {
      list_.SetSel(line, FALSE);
      return kNotInList;
    }
    CloseReadWindows(length, id, reader);
  }
  MessageEntryList entries;
  if (!BuildSelectedEntryList(kOneLine, line, entries)) return kNotInList;
  BeginWaitCursor();
  SCODE status = DeleteFromFolder(folder_.Get(), entries);
  EndWaitCursor();
  if (status != S_OK) {
    ErrorBox(IDS_ACCESS_ERROR_DELETING, IDS_MODULE_MESSLIST, 7);
    return kNotInList;
  }
  int lines = list_.GetCount();
  if (lines == 0) return kListSingle;
  if (lines == line) return kLastLine;
  if (line == 0) return kFirstLine;
  return kListDone;
}
