/*
 * Builds table rows from the store's folders and messages and keeps them in step with it. The
 * constructor fills the Table from Rows and then registers as a listener; after that the store's
 * callbacks put or remove rows, and the records the Table returns go to the sink if one is set.
 * The destructor unregisters through the same reference, so the store has to outlive the table.
 */
#include "store_tables.h"

namespace mapistore {

std::vector<uint32_t> ContentsColumns() {
  return {PR_ENTRYID, PR_MESSAGE_FLAGS,         PR_PRIORITY,      PR_SENDER_NAME, PR_DISPLAY_TO, PR_CLIENT_SUBMIT_TIME,
          PR_SUBJECT, PR_MESSAGE_DELIVERY_TIME, PR_PARENT_ENTRYID};
}

std::vector<uint32_t> HierarchyColumns() {
  return {PR_ENTRYID, PR_DISPLAY_NAME, PR_DEPTH, PR_PARENT_ENTRYID, PR_COMMENT, PR_FOLDER_TYPE, PR_SUBFOLDERS};
}

PropBag MessageRow(const Store& store, const MessageState& m) { return store.Row(m.id); }

PropBag FolderRow(const Store& store, uint64_t folder, int depth) {
  const FolderState* f = store.folder(folder);
  PropBag row = f->props;
  row.Set(Prop::Binary(PR_ENTRYID, store.EntryIdOf(ObjectKind::Folder, folder)));
  // The root has no parent folder to name, so its row goes without this property.
  if (folder != kRootFolder) row.Set(Prop::Binary(PR_PARENT_ENTRYID, store.EntryIdOf(ObjectKind::Folder, f->parent)));
  row.Set(Prop::Number(PR_DEPTH, depth));
  row.Set(Prop::Number(PR_OBJECT_TYPE, MAPI_FOLDER));
  row.Set(Prop::Number(PR_SUBFOLDERS, !store.Children(folder).empty()));
  return row;
}

LiveTable::LiveTable(Store& store, Kind kind, uint64_t folder)
    : store_(store),
      kind_(kind),
      folder_(folder),
      table_(kind == Kind::Contents ? ContentsColumns() : HierarchyColumns(), kind != Kind::Contents, folder) {
  // The folder's own sort order has to be set before Reset, which orders the rows by it.
  if (kind == Kind::Contents) {
    const FolderState* f = store.folder(folder);
    if (f) table_.SortTable(f->contents_sort);
  }
  table_.Reset(Rows());
  store_.AddListener(this);
}

LiveTable::~LiveTable() { store_.RemoveListener(this); }

std::vector<TableRow> LiveTable::Rows() const {
  std::vector<TableRow> rows;
  if (kind_ == Kind::Contents) {
    store_.LoadSummaries(store_.MessagesIn(folder_));
    for (uint64_t id : store_.MessagesIn(folder_))
      rows.push_back(TableRow{id, folder_, MessageRow(store_, *store_.message(id))});
    return rows;
  }
  if (!store_.folder(folder_)) return rows;
  // Depths count from the table's folder: if that is at depth 2, a child at depth 3 gets PR_DEPTH
  // 1.
  int base = store_.Depth(folder_);
  std::vector<uint64_t> pending;
  if (kind_ == Kind::DeepHierarchy)
    pending.push_back(folder_);
  else
    pending = store_.Children(folder_);
  // A folder is listed before its subfolders. OnFolderChange puts rows in this order, and
  // Table::Order reaches a child only through its parent, so a new child put first would get no
  // added record.
  while (!pending.empty()) {
    uint64_t f = pending.back();
    pending.pop_back();
    rows.push_back(TableRow{f, store_.folder(f)->parent, FolderRow(store_, f, store_.Depth(f) - base)});
    if (kind_ == Kind::DeepHierarchy)
      for (uint64_t c : store_.Children(f)) pending.push_back(c);
  }
  return rows;
}

void LiveTable::Send(const std::vector<TableEvent>& events) {
  if (!events.empty() && sink_) sink_(events);
}

void LiveTable::OnMessageChange(Change change, uint64_t message_id, uint64_t folder_id) {
  if (kind_ != Kind::Contents || folder_id != folder_) return;
  std::vector<TableEvent> events;
  // A removal needs only the number; for other changes the row is built anew, so the store must
  // still hold the message.
  if (change == Change::Removed)
    table_.Remove(message_id, events);
  else
    table_.Put(TableRow{message_id, folder_id, MessageRow(store_, *store_.message(message_id))}, events);
  Send(events);
}

void LiveTable::OnFolderChange(Change, uint64_t, uint64_t) {
  if (kind_ == Kind::Contents) return;
  // A folder change may move a whole subtree in or out: compare the rows as they are now with the table's.
  std::vector<TableRow> now = Rows();
  std::set<uint64_t> present;
  for (const TableRow& r : now) present.insert(r.key);
  std::vector<TableEvent> events;
  // Keys returns a copy, so rows can be removed during the loop.
  for (uint64_t key : table_.Keys())
    if (!present.count(key)) table_.Remove(key, events);
  for (TableRow& r : now) {
    const TableRow* known = table_.Find(r.key);
    if (!known || known->parent != r.parent || !(known->props == r.props)) table_.Put(std::move(r), events);
  }
  Send(events);
}

}  // namespace mapistore
