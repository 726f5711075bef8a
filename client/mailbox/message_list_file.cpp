// Filing messages into another folder, from the list and on behalf of a read window: the folder chooser,
// the read window that must leave a moved message, and the store's copy or move.
#include <string>
#include <vector>

#include "boxes.h"
#include "entry_list.h"
#include "folder_lists.h"
#include "folder_select_dialog.h"
#include "list_operations.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "message_list_open.h"
#include "message_list_readers.h"
#include "resource.h"
#include "settings_file.h"

namespace {

const int kListMode = 24, kReaderMode = 22;
const int kNone = 0;
const int kDialogOffsetX = 200, kDialogOffsetY = 22;

// Bits of the filing result a read window reads.
const int kMoved = 1, kCloseReader = 2, kLastNotSelected = 4, kFirstNotSelected = 8;

}  // namespace

void CMessageList::OnSaveToFolder() { CopyMessagesToFolder(kListMode, 0, nullptr, 0, nullptr); }

int CMessageList::SaveToFolderFromReader(ULONG length, const void* id, DWORD_PTR readerValue, HWND reader) {
  return CopyMessagesToFolder(kReaderMode, length, id, readerValue, reader);
}

// A failure gives 0: nothing was moved and no read window is detached or closed for it.
int CMessageList::CopyMessagesToFolder(int mode, ULONG length, const void* id, DWORD_PTR readerValue, HWND reader) {
  CFolderSelectDlg chooser(CFolderSelectDlg::kFileMessages, this);
  if (RunBesideMainWindow(chooser, kDialogOffsetX, kDialogOffsetY) != 1 || chooser.resultIndex_ < 0) return 0;
  CInterfacePtr<IMAPIFolder> target;
  ULONG targetLength = 0;
  LPBYTE targetId = nullptr;
  int opened = OpenFolderByIndex(chooser.resultIndex_, &target, &targetLength, &targetId);
  delete[] targetId;
  if (opened != 0 || !target) return 0;
  if (list_.GetSelCount() <= 0) return 0;
  bool move = chooser.move_ != FALSE, closeAfterFiling = chooser.closeAfterFiling_ != FALSE;

  MessageEntryList entries;
  std::vector<std::string> shownInReaders;
  UINT status = IDS_COPYING;
  if (mode == kListMode) {
    if (!BuildSelectedEntryList(0, 0, entries)) return 0;
    for (int line : SelectedLines(list_)) {
      CMessageEntry* entry = list_.Entry(line);
      if (entry && entry->openCount > 0 && entry->EntryId()) shownInReaders.push_back(EntryIdBytes(entry));
    }
  } else {
    if (!id || !length) return 0;
    entries.Add(length, id);
    if (move && !closeAfterFiling) {
      int direction = kNextMessage;
      if (list_.GetCaretIndex() == list_.GetCount() - 1) {
        if (ReadSettingInt("environment", "stop_at_end_of_list", 0) == 1) {
          direction = kNone;
          closeAfterFiling = true;
        } else {
          direction = kPreviousMessage;
        }
      }
      if (list_.GetCount() > 1) {
        if (ReaderLinks.navigateFromReader)
          ReaderLinks.navigateFromReader(*this, direction, readerValue, length, id, reader, FALSE);
        status = IDS_MOVING;
      }
    }
  }

  BeginWaitCursor();
  ShowStatus(status);
  ULONG done = 0;
  SCODE result =
      GetScode(folder_->CopyMessages(entries.Get(), target.Get(), 0, nullptr, move ? MESSAGE_MOVE : 0, &done));
  ShowStatus(IDS_READY);
  EndWaitCursor();
  if (result == MAPI_E_COLLISION) ErrorBox(IDS_COLLISION, IDS_MODULE_MESSLIST, 4);
  // A message whose line has gone has left the folder: only its read windows are detached.
  if (move && !MapiFailed(result) && ReaderLinks.detachReadWindows)
    for (const std::string& moved : shownInReaders)
      if (FindEntry(static_cast<ULONG>(moved.size()), moved.data()) < 0)
        ReaderLinks.detachReadWindows(static_cast<ULONG>(moved.size()), moved.data());
  if (result != S_OK) return 0;

  int bits = move ? kMoved : 0;
  if (mode == kListMode) return bits;
  int lines = list_.GetCount();
  if (closeAfterFiling || lines == 0) bits |= kCloseReader;
  if (lines > 1 && list_.GetSelCount() == 1) {
    if (list_.GetSel(lines - 1) <= 0) bits |= kLastNotSelected;
    if (list_.GetSel(0) <= 0) bits |= kFirstNotSelected;
  }
  return bits;
}
