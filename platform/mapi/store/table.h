// The one table engine behind every table the stand-in serves: columns, sort (flat, or siblings under
// their parent for a hierarchy), restriction, cursor and bookmarks, and the change records that the
// table's notifications carry.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "restriction.h"
#include "store.h"

namespace mapistore {

struct TableRow {
  uint64_t key = 0;     // the object's number, unique in the table
  uint64_t parent = 0;  // hierarchy tables: the parent's key
  PropBag props;
};

struct TableEvent {
  uint32_t event = 0;     // TABLE_CHANGED, TABLE_ROW_ADDED, TABLE_ROW_DELETED, TABLE_ROW_MODIFIED
  Prop index;             // PR_ENTRYID of the row
  Prop prior;             // PR_ENTRYID of the row before it; tag PR_NULL when it stands first
  std::vector<Prop> row;  // in the current columns (added and modified rows)
};

class Table {
 public:
  // A hierarchy table orders each folder's children under it, starting at `top`.
  Table(std::vector<uint32_t> default_columns, bool hierarchy, uint64_t top = 0);

  void Reset(std::vector<TableRow> rows);  // no records; callers announce TABLE_CHANGED themselves
  void Put(TableRow row, std::vector<TableEvent>& events);
  void Remove(uint64_t key, std::vector<TableEvent>& events);

  void SetColumns(const std::vector<uint32_t>* columns);  // null: the default columns
  const std::vector<uint32_t>& columns() const { return columns_; }
  SCODE SortTable(const std::vector<SortKey>& keys);
  const std::vector<SortKey>& sort() const { return sort_; }
  SCODE Restrict(const Restriction* r);  // null: every row

  const TableRow* Find(uint64_t key) const;
  std::vector<uint64_t> Keys() const;

  uint32_t RowCount() const { return static_cast<uint32_t>(view_.size()); }
  uint32_t cursor() const { return cursor_; }
  SCODE SeekRow(uint32_t origin, int32_t rows, int32_t* moved);
  SCODE SeekRowApprox(uint32_t numerator, uint32_t denominator);
  SCODE FindRow(const Restriction& r, uint32_t origin, bool backward);
  SCODE CreateBookmark(uint32_t& bookmark);
  SCODE FreeBookmark(uint32_t bookmark);
  // Rows from the cursor in the current columns; a negative count reads backward. Moves the cursor unless
  // `no_advance`.
  void QueryRows(int32_t count, bool no_advance, std::vector<std::vector<Prop>>& out);
  // The same rows as the table holds them, for the caller to take the columns from (Column).
  void QueryRowBags(int32_t count, bool no_advance, std::vector<const PropBag*>& out);
  std::vector<Prop> InColumns(const PropBag& props) const;
  // A column's value in a row; null where InColumns gives MAPI_E_NOT_FOUND.
  static const Prop* Column(const PropBag& props, uint32_t tag);

 private:
  bool Before(const TableRow& a, const TableRow& b) const;
  std::vector<uint64_t> Order() const;
  bool Visible(const TableRow& row) const;
  int IndexOf(uint64_t key) const;
  Prop EntryIdAt(int index) const;
  void Reorder(uint64_t changed, int old_index, std::vector<TableEvent>& events);
  SCODE Position(uint32_t origin, uint32_t& at) const;

  std::vector<uint32_t> default_columns_;
  std::vector<uint32_t> columns_;
  bool hierarchy_;
  uint64_t top_;
  std::unordered_map<uint64_t, TableRow> rows_;
  std::vector<uint64_t> view_;  // visible rows in order
  std::vector<SortKey> sort_;
  std::unique_ptr<Restriction> restriction_;
  uint32_t cursor_ = 0;
  struct Bookmark {
    uint64_t key;
    uint32_t index;
  };
  std::map<uint32_t, Bookmark> bookmarks_;
  uint32_t next_bookmark_ = 3;
};

}  // namespace mapistore
