/*
 * Implements a table kept wholly in memory, with a cursor, a column choice, a restriction and a
 * sort order. The rows live in a chunk array whose root is laid out as a row set, and each row
 * owns a separately allocated value array. InsertRow finds a row's place by binary search, which
 * relies on the rows already being in the order that SortTable set up. FindRow and QueryRows pass
 * rows through the virtual TestRow and move the cursor. ModifyRow and DeleteRow act on the
 * cursor's row, so it must be positioned first.
 */
#include "mapi_table.h"

#include <cstring>

#include "boundary.h"
#include "book_record.h"
#include "book_text.h"
#include "prop_list.h"

namespace book {

namespace {

constexpr ULONG kRelations = 6;  // RELOP_LT to RELOP_NE
// TestProperty refuses this relation for every type, before it looks at the values.
constexpr ULONG kRelationPattern = 6;
// The fuzzy level's bit that lowers both texts before the search.
constexpr ULONG kFuzzyLowered = 0x0002;
constexpr ULONG kRestrictionKinds = 0xFFFF;
constexpr ULONG kSortDescending = 1;

template <class T>
int Order(T first, T second) {
  // Comparing instead of subtracting avoids overflow for values far apart.
  return first < second ? -1 : (second < first ? 1 : 0);
}

int CompareBytes(const char* first, const char* second) {
  // Null counts as empty text. The order is by byte value, so "Zoe" comes before "anna"; the
  // result is reduced to -1, 0 or 1.
  return Order(std::strcmp(first ? first : "", second ? second : ""), 0);
}

// The relation between the node's value (left) and the row's (right) from their order.
bool Holds(ULONG relation, int order) {
  // With a probe of 3 and a row value of 5 the order is -1, so RELOP_LT and RELOP_LE hold.
  switch (relation) {
    case RELOP_LT:
      return order < 0;
    case RELOP_LE:
      return order <= 0;
    case RELOP_GT:
      return order > 0;
    case RELOP_GE:
      return order >= 0;
    case RELOP_EQ:
      return order == 0;
    default:
      return order != 0;
  }
}

// The copy of a restriction tree into buffers chained to `root`.
SCODE CopyNode(const SRestriction& from, SRestriction* to, void* root, const BookMemory& memory);

SCODE CopyValue(const SPropValue* from, LPSPropValue* to, void* root, const BookMemory& memory) {
  if (from == nullptr) return MAPI_E_INVALID_PARAMETER;
  void* buffer = nullptr;
  // Everything is chained to the root, so an early return here needs no cleanup: Restrict frees
  // the root and all of it goes.
  SCODE sc = memory.more(sizeof(SPropValue), root, &buffer);
  if (sc != S_OK) return sc;
  auto* value = static_cast<LPSPropValue>(buffer);
  *value = *from;
  *to = value;
  switch (PROP_TYPE(from->ulPropTag)) {
    case PT_STRING8: {
      const char* text = from->Value.lpszA ? from->Value.lpszA : "";
      size_t size = std::strlen(text) + 1;
      sc = memory.more(static_cast<ULONG>(size), root, &buffer);
      if (sc != S_OK) return sc;
      std::memcpy(buffer, text, size);
      // The struct copy above still pointed at the caller's text; from here the value has its own.
      value->Value.lpszA = static_cast<LPSTR>(buffer);
      return S_OK;
    }
    case PT_BINARY:
      if (from->Value.bin.cb == 0) return S_OK;
      if (from->Value.bin.lpb == nullptr) return MAPI_E_INVALID_PARAMETER;
      sc = memory.more(from->Value.bin.cb, root, &buffer);
      if (sc != S_OK) return sc;
      std::memcpy(buffer, from->Value.bin.lpb, from->Value.bin.cb);
      value->Value.bin.lpb = static_cast<LPBYTE>(buffer);
      return S_OK;
    default:
      return MAPI_E_NO_SUPPORT;
  }
}

SCODE CopyNode(const SRestriction& from, SRestriction* to, void* root, const BookMemory& memory) {
  *to = from;
  switch (from.rt) {
    // AND and OR nodes have the same layout, a count and a pointer, so both are copied through
    // resAnd.
    case RES_AND:
    case RES_OR: {
      // The struct copy brought along the caller's pointer; it is cleared at once so that no early
      // return leaves it in the copy.
      to->res.resAnd.lpRes = nullptr;
      ULONG count = from.res.resAnd.cRes;
      if (count == 0) return S_OK;
      if (from.res.resAnd.lpRes == nullptr) return MAPI_E_INVALID_PARAMETER;
      void* buffer = nullptr;
      SCODE sc = memory.more(static_cast<ULONG>(count * sizeof(SRestriction)), root, &buffer);
      if (sc != S_OK) return sc;
      auto* nodes = static_cast<LPSRestriction>(buffer);
      std::memset(nodes, 0, count * sizeof(SRestriction));
      to->res.resAnd.lpRes = nodes;
      for (ULONG i = 0; i < count; ++i) {
        sc = CopyNode(from.res.resAnd.lpRes[i], &nodes[i], root, memory);
        if (sc != S_OK) return sc;
      }
      return S_OK;
    }
    case RES_CONTENT:
      return CopyValue(from.res.resContent.lpProp, &to->res.resContent.lpProp, root, memory);
    case RES_PROPERTY:
      return CopyValue(from.res.resProperty.lpProp, &to->res.resProperty.lpProp, root, memory);
    default:
      return MAPI_E_TOO_COMPLEX;
  }
}

const SPropValue* ValueAt(const SRow& row, int column) {
  // Null stands for a column that is unknown (-1) or lies beyond a shorter row; callers must check
  // for it.
  return column >= 0 && static_cast<ULONG>(column) < row.cValues ? &row.lpProps[column] : nullptr;
}

}  // namespace

// The header size given to the chunk array is the part of SRowSet before its rows, so the root
// block can be used directly as a row set. No memory is allocated until the first insertion.
CMAPITable::CMAPITable(IABSupport* support, LPABLOGON logon, const BookProviderTable* provider,
                       std::vector<ULONG> fullColumns, size_t rowsPerBlock)
    : CUnknown<IMAPITable>(support),
      logon_(logon),
      provider_(provider),
      fullColumns_(std::move(fullColumns)),
      rows_(memory(), sizeof(SRow), rowsPerBlock, offsetof(SRowSet, aRow)) {
  // The key is later copied as raw bytes, so any padding is zeroed as well.
  std::memset(&instanceKey_, 0, sizeof instanceKey_);
  std::memcpy(instanceKey_.uid, kProviderUid.ab, sizeof instanceKey_.uid);
  // The table's own address tells its key apart from those of other living tables.
  instanceKey_.table = this;
}

CMAPITable::~CMAPITable() {
  // The value arrays are not chained to the root, so they are freed one by one while the row slots
  // can still be read.
  for (ULONG i = 0; i < rowCount(); ++i) memory().free(Row(i)->lpProps);
  rows_.FreeAll();
  FreeSortOrder();
  if (restriction_ != nullptr) memory().free(restriction_);
}

SRow* CMAPITable::Row(ULONG index) const { return static_cast<SRow*>(rows_.At(index)); }

ULONG CMAPITable::rowCount() const {
  // An empty table may have no root yet. Once allocated, the root is zeroed, so its count also
  // starts at 0.
  return rows_.Root() != nullptr ? static_cast<const SRowSet*>(rows_.Root())->cRows : 0;
}

// The root must exist; InsertAt makes sure of it through Ensure.
void CMAPITable::SetRowCount(ULONG count) { static_cast<SRowSet*>(rows_.Root())->cRows = count; }

const SRow* CMAPITable::RowAt(ULONG index) const { return index < rowCount() ? Row(index) : nullptr; }

int CMAPITable::FindColumn(ULONG tag) const {
  for (size_t i = 0; i < fullColumns_.size(); ++i) {
    if (fullColumns_[i] == tag) return static_cast<int>(i);
  }
  return -1;
}

HRESULT CMAPITable::RegisterNotification(ULONG, LPENTRYID, ULONG mask, LPNOTIFCALLBACK callback, LPVOID context,
                                         LPUNKNOWN* connection) try {
  // A notification key is a byte count followed by that many bytes, so the buffer is sized for
  // both parts.
  std::vector<BYTE> key(offsetof(NOTIFKEY, ab) + sizeof instanceKey_);
  auto* counted = reinterpret_cast<LPNOTIFKEY>(key.data());
  counted->cb = sizeof instanceKey_;
  std::memcpy(counted->ab, &instanceKey_, sizeof instanceKey_);
  return support()->Subscribe(counted, mask, callback, context, NOTIFY_TABLE_SUBSCRIPTION, connection);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT CMAPITable::SetColumns(LPSPropTagArray tags, ULONG) try {
  // Null selects all columns, which is kept apart from an array of zero tags.
  allColumns_ = tags == nullptr;
  columns_.clear();
  if (tags != nullptr) columns_.assign(tags->aulPropTag, tags->aulPropTag + tags->cValues);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT CMAPITable::GetRowCount(ULONG, ULONG* count) noexcept {
  if (count == nullptr) return MAPI_E_INVALID_PARAMETER;
  *count = rowCount();
  return S_OK;
}

HRESULT CMAPITable::SeekRow(BOOKMARK origin, LONG rows, LONG* moved) noexcept {
  ULONG count = rowCount();
  if (count == 0) {
    if (moved != nullptr) *moved = 0;
    return MAPI_E_TABLE_EMPTY;
  }
  // The wider type keeps the sum of cursor and offset from overflowing.
  long long start = cursor_, target = start;
  if (origin == BOOKMARK_BEGINNING) target = rows;
  if (origin == BOOKMARK_CURRENT) target = start + rows;
  if (origin == BOOKMARK_END) target = static_cast<long long>(count) - rows;
  SCODE sc = S_OK;
  // The position just past the last row is already out of range and gives the warning. With 10
  // rows and the cursor at 8, moving by 5 stops at 10 and reports 2 rows moved.
  if (target < 0 || target >= static_cast<long long>(count)) {
    target = target < 0 ? 0 : count;
    sc = MAPI_W_POSITION_CHANGED;
  }
  cursor_ = static_cast<ULONG>(target);
  if (moved != nullptr) *moved = static_cast<LONG>(target - start);
  return sc;
}

HRESULT CMAPITable::QueryPosition(ULONG* row, ULONG* numerator, ULONG* denominator) noexcept {
  if (row == nullptr) return MAPI_E_INVALID_PARAMETER;
  *row = cursor_;
  if (numerator != nullptr) *numerator = cursor_;
  if (denominator != nullptr) *denominator = rowCount();
  return S_OK;
}

HRESULT CMAPITable::FindRow(LPSRestriction restriction, BOOKMARK origin, ULONG) try {
  long long count = rowCount();
  // The direction outlives the call: a later search from the current position goes on the same
  // way. That search tests the cursor's row first, so a caller wanting the next match must step
  // past the last one.
  if (origin == BOOKMARK_BEGINNING) {
    cursor_ = 0;
    direction_ = 1;
  } else if (origin == BOOKMARK_END) {
    cursor_ = count > 0 ? static_cast<ULONG>(count - 1) : 0;
    direction_ = -1;
  }
  // A backward search starts at the last row at the most.
  long long at = cursor_;
  if (direction_ < 0 && at >= count) at = count - 1;
  for (; at >= 0 && at < count; at += direction_) {
    // Only S_OK is a match, so a row whose test ends in an error status is passed over like one
    // that fails.
    if (TestRow(restriction, Row(static_cast<ULONG>(at))) == S_OK) {
      cursor_ = static_cast<ULONG>(at);
      return S_OK;
    }
  }
  // A failed search leaves the cursor where its direction ends: past the last row going forward,
  // on row 0 going backward.
  cursor_ = direction_ > 0 ? static_cast<ULONG>(count) : 0;
  return MAPI_E_NOT_FOUND;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT CMAPITable::Restrict(LPSRestriction restriction, ULONG) try {
  // The old restriction goes first, so a failed call leaves the table unrestricted.
  if (restriction_ != nullptr) memory().free(restriction_);
  restriction_ = nullptr;
  if (restriction == nullptr) return S_OK;
  void* root = nullptr;
  // The root buffer is the top node itself, and the rest of the tree is chained to it, so one free
  // releases it all.
  SCODE sc = memory().allocate(sizeof(SRestriction), &root);
  if (sc != S_OK) return sc;
  sc = CopyNode(*restriction, static_cast<LPSRestriction>(root), root, memory());
  // A tree that could not be copied whole is not kept.
  if (sc != S_OK) {
    memory().free(root);
    return sc;
  }
  restriction_ = static_cast<LPSRestriction>(root);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

SCODE CMAPITable::TestRow(const SRestriction* restriction, const SRow* row) {
  if (restriction == nullptr) return S_OK;
  if (row == nullptr) {
    // Without a row given, the cursor's row is tested, and the cursor may stand past the end.
    if (cursor_ >= rowCount()) return MAPI_E_NOT_FOUND;
    row = Row(cursor_);
  }
  if (restriction->rt > kRestrictionKinds) return MAPI_E_NO_SUPPORT;
  switch (restriction->rt) {
    case RES_AND:
      // The first child that does not pass ends the test and its status is returned, errors
      // included. With no children every row passes.
      for (ULONG i = 0; i < restriction->res.resAnd.cRes; ++i) {
        SCODE sc = TestRow(&restriction->res.resAnd.lpRes[i], row);
        if (sc != S_OK) return sc;
      }
      return S_OK;
    case RES_OR:
      // A child's error counts as not passing, so a later child can still accept the row. With no
      // children no row passes.
      for (ULONG i = 0; i < restriction->res.resOr.cRes; ++i) {
        if (TestRow(&restriction->res.resOr.lpRes[i], row) == S_OK) return S_OK;
      }
      return MAPI_E_NOT_FOUND;
    case RES_CONTENT:
      return TestContent(restriction->res.resContent, *row);
    case RES_PROPERTY:
      return TestProperty(restriction->res.resProperty, *row);
    default:
      return MAPI_E_NO_SUPPORT;
  }
}

SCODE CMAPITable::TestContent(const SContentRestriction& node, const SRow& row) const {
  const SPropValue* value = ValueAt(row, FindColumn(node.ulPropTag));
  if (value == nullptr) return MAPI_E_NOT_FOUND;
  if (node.lpProp == nullptr || PROP_TYPE(value->ulPropTag) != PT_STRING8 ||
      PROP_TYPE(node.lpProp->ulPropTag) != PT_STRING8)
    return MAPI_E_TOO_COMPLEX;
  std::string text = value->Value.lpszA ? value->Value.lpszA : "";
  std::string probe = node.lpProp->Value.lpszA ? node.lpProp->Value.lpszA : "";
  // Without this bit the case matters. The probe may stand anywhere in the text, so "Smith" finds
  // "Ann Smith", and an empty probe finds every text.
  if (node.ulFuzzyLevel & kFuzzyLowered) {
    text = LowerAnsi(text);
    probe = LowerAnsi(probe);
  }
  return text.find(probe) != std::string::npos ? S_OK : MAPI_E_NOT_FOUND;
}

SCODE CMAPITable::TestProperty(const SPropertyRestriction& node, const SRow& row) const {
  const SPropValue* value = ValueAt(row, FindColumn(node.ulPropTag));
  if (value == nullptr) return MAPI_E_NOT_FOUND;
  const SPropValue* probe = node.lpProp;
  // The whole tags must agree, type included, so that both values are read through the same union
  // member.
  if (probe == nullptr || probe->ulPropTag != value->ulPropTag || node.relop == kRelationPattern)
    return MAPI_E_TOO_COMPLEX;
  bool passes = false;
  switch (PROP_TYPE(value->ulPropTag)) {
    case PT_LONG:
      if (node.relop >= kRelations) return MAPI_E_NO_SUPPORT;
      passes = Holds(node.relop, Order(probe->Value.l, value->Value.l));
      break;
    case PT_STRING8:
      if (node.relop >= kRelations) return MAPI_E_NO_SUPPORT;
      passes = Holds(node.relop, CompareBytes(probe->Value.lpszA, value->Value.lpszA));
      break;
    case PT_BOOLEAN:
      if (node.relop != RELOP_EQ && node.relop != RELOP_NE) return MAPI_E_NO_SUPPORT;
      passes = Holds(node.relop, Order(probe->Value.b, value->Value.b));
      break;
    case PT_BINARY: {
      if (node.relop != RELOP_EQ && node.relop != RELOP_NE) return MAPI_E_NO_SUPPORT;
      // This stays 0 if the comparison sets nothing, so such identifiers count as different.
      ULONG same = 0;
      provider_->CompareEntryIDs(logon_, probe->Value.bin.cb, reinterpret_cast<LPENTRYID>(probe->Value.bin.lpb),
                                 value->Value.bin.cb, reinterpret_cast<LPENTRYID>(value->Value.bin.lpb), 0, &same);
      // Identifiers have no order, only equality; 0 and 1 are enough for the two relations let
      // through above.
      passes = Holds(node.relop, same == 1 ? 0 : 1);
      break;
    }
    default:
      return MAPI_E_NO_SUPPORT;
  }
  return passes ? S_OK : MAPI_E_NOT_FOUND;
}

int CMAPITable::CompareRows(const SRow& first, const SRow& second) const {
  // The first key on which the rows differ decides; later keys only break ties.
  for (size_t k = 0; k < sortKeys_.size(); ++k) {
    int column = sortKeys_[k];
    const SPropValue* a = ValueAt(first, column);
    const SPropValue* b = ValueAt(second, column);
    ULONG type = PROP_TYPE(fullColumns_[column]);
    // A value that is not of its column's type (a missing property) sorts with the others.
    if (a == nullptr || b == nullptr || PROP_TYPE(a->ulPropTag) != type || PROP_TYPE(b->ulPropTag) != type) continue;
    // A key of a type not handled below leaves this at 0 and so has no effect on the order.
    int order = 0;
    if (type == PT_LONG) order = Order(a->Value.l, b->Value.l);
    if (type == PT_STRING8) order = CompareBytes(a->Value.lpszA, b->Value.lpszA);
    if (type == PT_SYSTIME) {
      // The high half of the time outweighs the low half, which counts only when the high halves
      // are equal.
      order = Order(a->Value.ft.dwHighDateTime, b->Value.ft.dwHighDateTime);
      if (order == 0) order = Order(a->Value.ft.dwLowDateTime, b->Value.ft.dwLowDateTime);
    }
    if (order == 0) continue;
    // sortKeys_ and aSort run in parallel, so k finds the direction that belongs to the column.
    return sortOrder_->aSort[k].ulOrder == kSortDescending ? -order : order;
  }
  return 0;
}

// The rows below bound must already be sorted. A new row goes after its equals: inserting C into
// A, C, C, E probes rows 1, 2 and 3 and returns 3. Without a sort order the row goes to the end.
ULONG CMAPITable::FindInsertPos(const SRow& row, ULONG bound) const {
  if (sortOrder_ == nullptr) return bound;
  // Rows up to low never sort after the new row, and rows from high on always do; -1 and bound
  // stand for the ends before anything is compared.
  long long low = -1, high = bound;
  while (high - low > 1) {
    long long mid = low + (high - low) / 2;
    if (CompareRows(row, *Row(static_cast<ULONG>(mid))) < 0) {
      high = mid;
    } else {
      low = mid;
    }
  }
  return static_cast<ULONG>(high);
}

void CMAPITable::Sort() {
  // This is an insertion sort: rows before i are in order, and row i is placed among them. Equal
  // rows keep their sequence, because FindInsertPos puts a row after its equals.
  for (ULONG i = 1; i < rowCount(); ++i) {
    ULONG position = FindInsertPos(*Row(i), i);
    if (position == i) continue;
    SRow moving = *Row(i);
    // Going downward copies each row before its slot is overwritten. Only the count and pointer of
    // a row move, not its values.
    for (ULONG j = i; j > position; --j) *Row(j) = *Row(j - 1);
    *Row(position) = moving;
  }
}

void CMAPITable::FreeSortOrder() {
  if (sortOrder_ != nullptr) memory().free(sortOrder_);
  sortOrder_ = nullptr;
  // The keys index into the sort order, so the two are dropped together.
  sortKeys_.clear();
}

HRESULT CMAPITable::SortTable(LPSSortOrderSet order, ULONG) try {
  if (order == nullptr) return MAPI_E_INVALID_PARAMETER;
  // The previous order is given up before the new one is checked, so after a failure the table has
  // no sort order, though its rows stay where they were.
  FreeSortOrder();
  void* buffer = nullptr;
  size_t size = CbNewSSortOrderSet(order->cSorts);
  SCODE sc = memory().allocate(static_cast<ULONG>(size), &buffer);
  if (sc != S_OK) return sc;
  std::memcpy(buffer, order, size);
  sortOrder_ = static_cast<LPSSortOrderSet>(buffer);
  for (ULONG k = 0; k < order->cSorts; ++k) {
    int column = FindColumn(order->aSort[k].ulPropTag);
    // A set naming a column the table lacks is not kept.
    if (column < 0) {
      FreeSortOrder();
      return MAPI_E_BAD_SORT_COLUMN;
    }
    sortKeys_.push_back(column);
  }
  // Sorting moves rows but not the cursor, which keeps its index and may now stand on another row.
  Sort();
  return S_OK;
} catch (...) {
  FreeSortOrder();
  return boundary::FailureStatus();
}

HRESULT CMAPITable::QuerySortOrder(LPSSortOrderSet* order) noexcept {
  if (order == nullptr) return MAPI_E_INVALID_PARAMETER;
  if (sortOrder_ == nullptr) return MAPI_E_NO_SORT_ORDER;
  // The caller gets a copy in its own allocation, so freeing it leaves the table's order intact.
  size_t size = CbNewSSortOrderSet(sortOrder_->cSorts);
  void* buffer = nullptr;
  SCODE sc = memory().allocate(static_cast<ULONG>(size), &buffer);
  if (sc != S_OK) return sc;
  std::memcpy(buffer, sortOrder_, size);
  *order = static_cast<LPSSortOrderSet>(buffer);
  return S_OK;
}

HRESULT CMAPITable::QueryRows(LONG wanted, ULONG flags, LPSRowSet* out) try {
  if (out == nullptr) return MAPI_E_INVALID_PARAMETER;
  // The caller's columns as a tag array: a count, then the tags.
  std::vector<ULONG> tagArray;
  if (!allColumns_) {
    tagArray.push_back(static_cast<ULONG>(columns_.size()));
    tagArray.insert(tagArray.end(), columns_.begin(), columns_.end());
  }
  SPropTagArray* tags = allColumns_ ? nullptr : reinterpret_cast<SPropTagArray*>(tagArray.data());
  ULONG count = rowCount(), asked = static_cast<ULONG>(wanted);
  ULONG after = cursor_ < count ? count - cursor_ : 0;
  // Never more than the rows left: asking for 20 with 10 rows and the cursor at 4 makes room for
  // 6.
  ULONG room = asked < after ? asked : after;
  // The block size equals the most rows that can be returned, so they all lie in the root block,
  // one after another as a row set requires. When the room is 0, the chunk array still allocates
  // one slot.
  CChunkArray set(memory(), sizeof(SRow), room, offsetof(SRowSet, aRow));
  SCODE sc = set.Init();
  if (sc != S_OK) return sc;
  auto* rows = static_cast<LPSRowSet>(set.Root());
  *out = rows;
  // The empty set has already been handed out, so it reaches the caller with this status and the
  // next.
  if (count == 0) return MAPI_E_TABLE_EMPTY;
  if (cursor_ >= count) return MAPI_E_END_OF_TABLE;
  ULONG start = cursor_;
  // Rows are examined until as many as asked for have passed or the table ends.
  for (; cursor_ < count && rows->cRows < room; ++cursor_) {
    const SRow& row = *Row(cursor_);
    if (TestRow(restriction_, &row) != S_OK) continue;
    // The row's values are wrapped in place, so GetPropsOf can select the wanted columns without
    // changing the table.
    CPropList wrapped(row.cValues, row.lpProps);
    SRow copy = {0, nullptr};
    sc = GetPropsOf(wrapped, memory(), tags, &copy.cValues, &copy.lpProps);
    SRow* slot = MapiFailed(sc) ? nullptr : static_cast<SRow*>(set.Ensure(rows->cRows, &sc));
    // The result is all or nothing: the current copy, the copies already in the set and the set
    // itself are freed, and the cursor returns to its start.
    if (slot == nullptr) {
      if (copy.lpProps != nullptr) memory().free(copy.lpProps);
      for (ULONG i = 0; i < rows->cRows; ++i) memory().free(rows->aRow[i].lpProps);
      set.FreeAll();
      *out = nullptr;
      cursor_ = start;
      return sc;
    }
    *slot = copy;
    // The count grows only after the slot is filled, so the cleanup above frees only complete
    // rows.
    ++rows->cRows;
  }
  if (flags & TBL_NOADVANCE) cursor_ = start;
  // The warning means that the end was reached, even when rows were returned. With TBL_NOADVANCE
  // the cursor is back at its start, so the status is S_OK.
  return cursor_ < count ? S_OK : MAPI_W_POSITION_CHANGED;
} catch (...) {
  return boundary::FailureStatus();
}

SCODE CMAPITable::InsertAt(ULONG position, const SRow& row) {
  ULONG count = rowCount();
  SCODE sc = S_OK;
  // The slot is secured before any row moves, so a failed allocation leaves the table unchanged.
  if (rows_.Ensure(count, &sc) == nullptr) return sc;
  for (ULONG j = count; j > position; --j) *Row(j) = *Row(j - 1);
  *Row(position) = row;
  SetRowCount(count + 1);
  return S_OK;
}

SRow CMAPITable::RemoveAt(ULONG position) {
  ULONG count = rowCount();
  SRow row = *Row(position);
  // The rows above close the gap, and the last slot falls outside the count. Its memory stays, so
  // a row put back right away needs no allocation.
  for (ULONG j = position; j + 1 < count; ++j) *Row(j) = *Row(j + 1);
  SetRowCount(count - 1);
  return row;
}

SCODE CMAPITable::InsertRow(ULONG count, LPSPropValue values) {
  SRow row = {count, values};
  SCODE sc = InsertAt(FindInsertPos(row, rowCount()), row);
  // The table owns the values from the moment of the call, so they are freed here on failure and
  // callers must not free them again.
  if (sc != S_OK) memory().free(values);
  return sc;
}

SCODE CMAPITable::ModifyRow(LPSPropValue values) {
  if (cursor_ >= rowCount()) {
    // The new values are taken over even when there is no row to receive them.
    memory().free(values);
    return MAPI_E_NOT_FOUND;
  }
  memory().free(Row(cursor_)->lpProps);
  // The row's value count is kept, so the new array must hold as many values as the old one.
  Row(cursor_)->lpProps = values;
  if (sortOrder_ == nullptr) return S_OK;
  // The row's own slot is given back first, so there is room for it again.
  SRow row = RemoveAt(cursor_);
  // The changed values may sort elsewhere, so the place is searched again among the remaining
  // rows. The cursor keeps its index even if the row moves away.
  return InsertAt(FindInsertPos(row, rowCount()), row);
}

void CMAPITable::DeleteRow() {
  if (cursor_ >= rowCount()) return;
  // RemoveAt returns the row by value, so its array can still be freed after the slot is
  // overwritten. The cursor then stands on the row that followed, or past the end.
  memory().free(RemoveAt(cursor_).lpProps);
}

}  // namespace book
