/*
 * Keeps all rows by key in rows_ and the visible ones, in order, as keys in view_; the cursor is
 * an index into view_. Reset, SortTable and Restrict rebuild view_ through Order, while Put and
 * Remove carry a single row's change into it, correct the cursor and append the notification
 * records. Lookups take each key in view_ to have a row in rows_, so the two must change together.
 */
#include "table.h"

#include <algorithm>

namespace mapistore {
namespace {

constexpr uint32_t kMaxBookmarks = 256;

Prop EntryIdOf(const TableRow& row) {
  const Prop* p = row.props.FindTag(PR_ENTRYID);
  return p ? *p : Prop();
}

}  // namespace

Table::Table(std::vector<uint32_t> default_columns, bool hierarchy, uint64_t top)
    : default_columns_(std::move(default_columns)), columns_(default_columns_), hierarchy_(hierarchy), top_(top) {}

// Properties are found by their id alone, so two rows may hold different types under one sort key;
// then the type numbers decide. The row key breaks ties, which gives std::sort and upper_bound the
// strict order they need.
bool Table::Before(const TableRow& a, const TableRow& b) const {
  for (const SortKey& k : sort_) {
    const Prop* x = a.props.Find(static_cast<uint16_t>(k.tag >> 16));
    const Prop* y = b.props.Find(static_cast<uint16_t>(k.tag >> 16));
    int c = (!x || !y)               ? (x ? 1 : 0) - (y ? 1 : 0)  // a missing value sorts first
            : x->type() != y->type() ? static_cast<int>(x->type()) - static_cast<int>(y->type())
                                     : CompareValues(*x, *y);
    // Descending order reverses the whole result, so missing values come last there.
    if (c != 0) return k.order == TABLE_SORT_DESCEND ? c > 0 : c < 0;
  }
  return a.key < b.key;
}

bool Table::Visible(const TableRow& row) const { return !restriction_ || Matches(*restriction_, row.props); }

std::vector<uint64_t> Table::Order() const {
  std::vector<const TableRow*> rows;
  for (const auto& r : rows_)
    if (Visible(r.second)) rows.push_back(&r.second);
  auto before = [&](const TableRow* a, const TableRow* b) { return Before(*a, *b); };
  std::vector<uint64_t> out;
  if (!hierarchy_) {
    std::sort(rows.begin(), rows.end(), before);
    for (const TableRow* r : rows) out.push_back(r->key);
    return out;
  }
  // Siblings in order under their parent, depth first from the top.
  std::unordered_map<uint64_t, std::vector<const TableRow*>> children;
  // The top row's parent lies outside the table, so the row is kept out of the child lists and
  // goes first. The walk passes only through visible rows: a folder hidden by the restriction
  // takes its subtree with it, except the top, whose children are listed anyway.
  const TableRow* top = nullptr;
  for (const TableRow* r : rows) {
    if (r->key == top_)
      top = r;
    else
      children[r->parent].push_back(r);
  }
  for (auto& c : children) std::sort(c.second.begin(), c.second.end(), before);
  std::vector<const TableRow*> pending;
  if (top) out.push_back(top->key);
  auto push_children = [&](uint64_t parent) {
    auto it = children.find(parent);
    // Pushed in reverse because the walk pops from the back: for siblings A and B, A comes off
    // first and its children are listed before B.
    if (it != children.end()) pending.insert(pending.end(), it->second.rbegin(), it->second.rend());
  };
  push_children(top_);
  while (!pending.empty()) {
    const TableRow* r = pending.back();
    pending.pop_back();
    out.push_back(r->key);
    push_children(r->key);
  }
  return out;
}

int Table::IndexOf(uint64_t key) const {
  auto it = std::find(view_.begin(), view_.end(), key);
  return it == view_.end() ? -1 : static_cast<int>(it - view_.begin());
}

// An index outside the view gives an empty Prop; Reorder relies on this for the row before index
// 0.
Prop Table::EntryIdAt(int index) const {
  if (index < 0 || index >= static_cast<int>(view_.size())) return Prop();
  return EntryIdOf(rows_.at(view_[index]));
}

void Table::Reset(std::vector<TableRow> rows) {
  rows_.clear();
  for (TableRow& r : rows) rows_[r.key] = std::move(r);
  view_ = Order();
  // The cursor keeps its index, not its row, and is only cut back when there are fewer rows.
  cursor_ = std::min<uint32_t>(cursor_, RowCount());
}

// Expects the new row in rows_ already, and old_index taken from view_ before the change (-1 when
// the row was new or hidden).
void Table::Reorder(uint64_t changed, int old_index, std::vector<TableEvent>& events) {
  const TableRow& row = rows_.at(changed);
  if (hierarchy_) {
    // A folder's change can show, hide or move its whole subtree, so the order is made from
    // scratch.
    view_ = Order();
  } else {
    // Flat tables place the one changed row without ordering the rest again.
    if (old_index >= 0) view_.erase(view_.begin() + old_index);
    if (Visible(row)) {
      // The changed row was taken out above, so the rest is still sorted, as the binary search
      // requires. The comparator ignores the key it is passed and compares with `row`.
      auto at = std::upper_bound(view_.begin(), view_.end(), changed,
                                 [&](uint64_t, uint64_t other) { return Before(row, rows_.at(other)); });
      view_.insert(at, changed);
    }
  }
  int new_index = IndexOf(changed);
  // Keep the cursor on the row it stood on.
  if (old_index >= 0 && static_cast<uint32_t>(old_index) < cursor_) --cursor_;
  // In a flat table with the cursor at 5, a row moving from 2 to 7 leaves the cursor at 4, where
  // its row now stands; a move from 2 to 3 takes it to 4 and back to 5.
  if (new_index >= 0 && static_cast<uint32_t>(new_index) < cursor_) ++cursor_;
  cursor_ = std::min(cursor_, RowCount());

  // A row that moves is announced as deleted and added again.
  if (old_index >= 0 && new_index != old_index) {
    TableEvent gone;
    gone.event = TABLE_ROW_DELETED;
    gone.index = EntryIdOf(row);
    events.push_back(gone);
  }
  // A row that the restriction now hides ends with the deleted record alone; one that comes into
  // sight has old_index -1 and gets the added record alone.
  if (new_index >= 0) {
    TableEvent e;
    e.event = old_index == new_index ? TABLE_ROW_MODIFIED : TABLE_ROW_ADDED;
    e.index = EntryIdOf(row);
    e.prior = EntryIdAt(new_index - 1);
    e.row = InColumns(row.props);
    events.push_back(e);
  }
}

void Table::Put(TableRow row, std::vector<TableEvent>& events) {
  uint64_t key = row.key;
  int old_index = IndexOf(key);
  rows_[key] = std::move(row);
  Reorder(key, old_index, events);
}

void Table::Remove(uint64_t key, std::vector<TableEvent>& events) {
  auto it = rows_.find(key);
  if (it == rows_.end()) return;
  int old_index = IndexOf(key);
  // Copied before the erase, because the record still has to name the row.
  Prop entry = EntryIdOf(it->second);
  rows_.erase(it);
  // The listeners were not shown a hidden row, so its removal gives no record.
  if (old_index < 0) return;
  view_.erase(view_.begin() + old_index);
  if (static_cast<uint32_t>(old_index) < cursor_) --cursor_;
  TableEvent e;
  e.event = TABLE_ROW_DELETED;
  e.index = entry;
  events.push_back(e);
}

const TableRow* Table::Find(uint64_t key) const {
  auto it = rows_.find(key);
  return it == rows_.end() ? nullptr : &it->second;
}

std::vector<uint64_t> Table::Keys() const {
  std::vector<uint64_t> keys;
  for (const auto& r : rows_) keys.push_back(r.first);
  return keys;
}

void Table::SetColumns(const std::vector<uint32_t>* columns) { columns_ = columns ? *columns : default_columns_; }

// The keys are all checked before anything changes, so a refused sort leaves order and cursor as
// they were.
SCODE Table::SortTable(const std::vector<SortKey>& keys) {
  for (const SortKey& k : keys)
    if (k.order > TABLE_SORT_DESCEND || PROP_TYPE(k.tag) == PT_ERROR) return MAPI_E_INVALID_PARAMETER;
  sort_ = keys;
  view_ = Order();
  cursor_ = 0;
  return S_OK;
}

SCODE Table::Restrict(const Restriction* r) {
  if (r) {
    SCODE sc = CheckRestriction(*r);
    if (sc != S_OK) return sc;
    restriction_.reset(new Restriction(*r));
  } else {
    restriction_.reset();
  }
  view_ = Order();
  cursor_ = 0;
  return S_OK;
}

SCODE Table::Position(uint32_t origin, uint32_t& at) const {
  switch (origin) {
    case BOOKMARK_BEGINNING:
      at = 0;
      return S_OK;
    case BOOKMARK_CURRENT:
      at = cursor_;
      return S_OK;
    case BOOKMARK_END:
      at = RowCount();
      return S_OK;
    default: {
      auto it = bookmarks_.find(origin);
      if (it == bookmarks_.end()) return MAPI_E_INVALID_BOOKMARK;
      // Looking up the key lets a bookmark follow its row through sorts and insertions. A row
      // hidden by the restriction counts as gone.
      int index = IndexOf(it->second.key);
      if (index >= 0) {
        at = static_cast<uint32_t>(index);
        return S_OK;
      }
      at = std::min(it->second.index, RowCount());  // the row is gone: where it stood
      return MAPI_W_POSITION_CHANGED;
    }
  }
}

SCODE Table::SeekRow(uint32_t origin, int32_t rows, int32_t* moved) {
  uint32_t from;
  SCODE sc = Position(origin, from);
  if (MapiFailed(sc)) return sc;
  // Worked out in 64 bits and held within the table: from row 3, a move of -5 ends at 0 and
  // reports -3. A warning from Position is passed on to the caller.
  int64_t to = std::max<int64_t>(0, std::min<int64_t>(static_cast<int64_t>(from) + rows, RowCount()));
  if (moved) *moved = static_cast<int32_t>(to - from);
  cursor_ = static_cast<uint32_t>(to);
  return sc;
}

SCODE Table::SeekRowApprox(uint32_t numerator, uint32_t denominator) {
  if (denominator == 0) return MAPI_E_INVALID_PARAMETER;
  if (numerator >= denominator) {
    cursor_ = RowCount();
    return S_OK;
  }
  // The product is taken in 64 bits so that it cannot overflow; 1/3 of 10 rows gives row 3.
  cursor_ = static_cast<uint32_t>(static_cast<uint64_t>(numerator) * RowCount() / denominator);
  return S_OK;
}

SCODE Table::FindRow(const Restriction& r, uint32_t origin, bool backward) {
  SCODE sc = CheckRestriction(r);
  if (sc != S_OK) return sc;
  uint32_t from;
  sc = Position(origin, from);
  if (MapiFailed(sc)) return sc;
  // Forward includes the row at the origin, backward starts with the one before it, so
  // BOOKMARK_END searches backward from the last row. Without a match the cursor stays.
  for (int64_t i = backward ? static_cast<int64_t>(from) - 1 : from; i >= 0 && i < RowCount(); i += backward ? -1 : 1) {
    if (Matches(r, rows_.at(view_[static_cast<size_t>(i)]).props)) {
      cursor_ = static_cast<uint32_t>(i);
      return S_OK;
    }
  }
  return MAPI_E_NOT_FOUND;
}

SCODE Table::CreateBookmark(uint32_t& bookmark) {
  if (bookmarks_.size() >= kMaxBookmarks) return MAPI_E_NOT_ENOUGH_MEMORY;
  bookmark = next_bookmark_++;
  // With the cursor past the last row there is no key to keep, so 0 is stored and the index serves
  // as the position.
  bookmarks_[bookmark] = Bookmark{cursor_ < RowCount() ? view_[cursor_] : 0, cursor_};
  return S_OK;
}

SCODE Table::FreeBookmark(uint32_t bookmark) {
  // The predefined origins are not in bookmarks_, whose numbers start at 3; freeing one succeeds
  // and does nothing.
  if (bookmark <= BOOKMARK_END) return S_OK;
  return bookmarks_.erase(bookmark) ? S_OK : MAPI_E_INVALID_BOOKMARK;
}

const Prop* Table::Column(const PropBag& props, uint32_t tag) {
  const Prop* p = props.Find(static_cast<uint16_t>(tag >> 16));
  return p && (PROP_TYPE(tag) == PT_UNSPECIFIED || p->type() == PROP_TYPE(tag)) ? p : nullptr;
}

std::vector<Prop> Table::InColumns(const PropBag& props) const {
  std::vector<Prop> out;
  out.reserve(columns_.size());
  for (uint32_t tag : columns_) {
    const Prop* p = Column(props, tag);
    // A missing value becomes an error entry, so that values and columns_ stay aligned by
    // position.
    out.push_back(p ? *p : Prop::Error(tag, MAPI_E_NOT_FOUND));
  }
  return out;
}

void Table::QueryRowBags(int32_t count, bool no_advance, std::vector<const PropBag*>& out) {
  out.clear();
  uint32_t at = cursor_;
  uint32_t begin = at, end = at;
  if (count >= 0)
    end = static_cast<uint32_t>(std::min<int64_t>(static_cast<int64_t>(at) + count, RowCount()));
  else
    begin = static_cast<uint32_t>(std::max<int64_t>(0, static_cast<int64_t>(at) + count));
  out.reserve(end - begin);
  // These pointers lead into rows_ and end with the row's removal or a Reset.
  for (uint32_t i = begin; i < end; ++i) out.push_back(&rows_.at(view_[i]).props);
  if (!no_advance) cursor_ = count >= 0 ? end : begin;
}

void Table::QueryRows(int32_t count, bool no_advance, std::vector<std::vector<Prop>>& out) {
  std::vector<const PropBag*> rows;
  QueryRowBags(count, no_advance, rows);
  out.clear();
  for (const PropBag* row : rows) out.push_back(InColumns(*row));
}

}  // namespace mapistore
