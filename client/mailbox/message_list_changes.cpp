// How a message list follows its folder: the contents table's notifications, handled while the records are
// valid, and the reload that a changed table asks for.
#include <utility>
#include <vector>

#include "mapi_loader.h"
#include "message_list.h"

namespace {

// Turns a batch of table notifications into edits of the list box, one line for an added, deleted
// or modified row, and rebuilds the list when the table reports a general change. The row handlers
// find lines by entry identifier, taken from properties that hold a non-empty binary value. They
// keep the unread count in step with the lines, and the running selection count goes from handler
// to handler by reference. After the batch the selection is repaired, then the title and the read
// windows are refreshed.
bool NamesARow(const SPropValue& prop) {
  return prop.ulPropTag != PR_NULL && prop.ulPropTag != 0 && PROP_TYPE(prop.ulPropTag) == PT_BINARY &&
         prop.Value.bin.cb != 0;
}

}  // namespace

LRESULT CMessageList::OnTableNotifications(WPARAM count, LPARAM notifications) {
  auto* records = reinterpret_cast<const NOTIFICATION*>(notifications);
  if (!records) return 0;
  int selected = list_.GetSelCount();
  int result = 0;
  bool deleted = false, unselectedDeleted = false;
  int highestDeleted = -1;
  for (WPARAM n = 0; n < count; ++n) {
    if (records[n].ulEventType != fnevTableModified) continue;
    const TABLE_NOTIFICATION& change = records[n].info.tab;
    switch (change.ulTableEvent) {
      case TABLE_CHANGED:
        result = ReloadContents();
        break;
      case TABLE_ROW_ADDED:
        HandleRowAdded(change, selected, result);
        break;
      case TABLE_ROW_DELETED: {
        if (!NamesARow(change.propIndex)) break;
        int line = FindEntry(change.propIndex.Value.bin.cb, change.propIndex.Value.bin.lpb);
        if (line < 0) break;
        if (!unselectedDeleted) {
          if (!list_.GetSel(line)) unselectedDeleted = true;
          --selected;
        }
        deleted = true;
        if (line > highestDeleted) highestDeleted = line;
        CMessageEntry* entry = list_.Entry(line);
        // The read state is taken while the line still stands, because the record is reached
        // through it.
        if (entry && !entry->Read()) --unreadCount_;
        if (DeleteLine(line)) --rowCount_;
        break;
      }
      case TABLE_ROW_MODIFIED:
        HandleRowModified(change, selected);
        break;
      default:
        break;
    }
  }
  if (deleted && !unselectedDeleted && selected <= 0) {
    int lines = list_.GetCount();
    if (lines > 0) list_.SetSel(highestDeleted < lines ? highestDeleted : lines - 1);
  }
  UpdateTitle(result);
  RefreshReadWindows();
  return 0;
}

// The counts rise only once the line stands; a record that found no line is freed.
void CMessageList::HandleRowAdded(const TABLE_NOTIFICATION& change, int& selected, int& result) {
  int index = 0;
  if (NamesARow(change.propPrior)) {
    int prior = FindEntry(change.propPrior.Value.bin.cb, change.propPrior.Value.bin.lpb);
    if (prior < 0) return;
    index = prior + 1;
  }
  CMessageEntry* entry = NewEntry(change.row, 0);
  if (!entry) return;
  result = AddLine(entry, index);
  if (result < 0) {
    delete entry;
    return;
  }
  ++rowCount_;
  if (!entry->Read()) ++unreadCount_;
  if (selected <= 0) {
    list_.SetSel(result);
    ++selected;
  }
}

void CMessageList::HandleRowModified(const TABLE_NOTIFICATION& change, int& selected) {
  if (!NamesARow(change.propIndex)) return;
  int line = FindEntry(change.propIndex.Value.bin.cb, change.propIndex.Value.bin.lpb);
  if (line < 0) return;
  int prior = -1;
  if (change.propPrior.ulPropTag != PR_NULL && change.propPrior.ulPropTag != 0)
    prior = NamesARow(change.propPrior) ? FindEntry(change.propPrior.Value.bin.cb, change.propPrior.Value.bin.lpb) : -1;
  if (line != prior + 1) return;  // a row that moved in the sort order stays as it was
  CMessageEntry* old = list_.Entry(line);
  // The open count lives in the record, not in the table, so it has to be carried into the new
  // one.
  CMessageEntry* entry = NewEntry(change.row, old ? old->openCount : 0);
  if (!entry) return;
  if (old && !old->Read()) --unreadCount_;
  if (!entry->Read()) ++unreadCount_;
  // The line gets its new record before the old one is freed, so it does not point at freed memory
  // in between.
  list_.SetItemDataPtr(line, entry);
  delete old;
  RECT rect;
  if (list_.GetItemRect(line, &rect) != LB_ERR) list_.InvalidateRect(&rect, FALSE);
  if (list_.GetSel(line) > 0) ++selected;
}

// The table anew, keeping the open counts and the selection of the lines whose messages are still there.
int CMessageList::ReloadContents() {
  BeginWaitCursor();
  struct Kept {
    CMessageEntry* entry;
    bool selected;
  };
  std::vector<Kept> kept;
  int before = list_.GetCount();
  for (int line = 0; line < before; ++line) {
    CMessageEntry* entry = list_.Entry(line);
    bool isSelected = list_.GetSel(line) > 0;
    if (!entry || (!isSelected && entry->openCount == 0)) continue;
    kept.push_back({entry, isSelected});
    // Zeroed item data detaches the record from its line before the lines are deleted. From here
    // `kept` owns it, and the loop at the end frees it.
    list_.SetItemData(line, 0);
  }
  DeleteAllLines();
  unreadCount_ = 0;
  int result = 0;
  CMessageEntry* last = nullptr;
  ULONG count = 0;
  if (contents_) {
    contents_->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
    contents_->GetRowCount(0, &count);
    contents_->SetColumns(const_cast<LPSPropTagArray>(MessageListColumns()), 0);
  }
  for (ULONG r = 0; contents_ && r < count; ++r) {
    LPSRowSet rows = nullptr;
    if (MapiFailed(GetScode(contents_->QueryRows(1, 0, &rows))) || !rows) break;
    bool ended = rows->cRows == 0;
    CMessageEntry* entry = nullptr;
    if (!ended && rows->aRow[0].lpProps) {
      entry = new CMessageEntry(rows->aRow[0].cValues, rows->aRow[0].lpProps);
      // The entry has taken over the property array; the null keeps the loop below from freeing
      // it.
      rows->aRow[0].lpProps = nullptr;
    }
    for (ULONG k = 0; k < rows->cRows; ++k)
      if (rows->aRow[k].lpProps) Mapi.freeBuffer(rows->aRow[k].lpProps);
    Mapi.freeBuffer(rows);
    if (ended) break;
    if (!entry) continue;
    entry->MapStrings();
    bool select = false;
    for (const Kept& k : kept)
      if (k.entry->HasEntryId(entry->EntryIdLength(), entry->EntryId())) {
        entry->openCount = k.entry->openCount;
        select = k.selected;
        break;
      }
    result = AddLine(entry);
    if (result < 0) {
      delete entry;
      // -2 equals the list box's LB_ERRSPACE and ends the load; after another failure only this
      // row is left out.
      if (result == -2) break;
      continue;
    }
    if (!entry->Read()) ++unreadCount_;
    if (select) list_.SetSel(result);
    last = entry;
  }
  int lines = list_.GetCount();
  if (list_.GetSelCount() == 0 && lines > before && last && last->openCount == 0) list_.SetSel(lines - 1);
  rowCount_ = lines;
  for (const Kept& k : kept) delete k.entry;
  EndWaitCursor();
  return result;
}
