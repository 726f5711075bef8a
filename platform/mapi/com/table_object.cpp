/*
 * Puts the IMAPITable interface over a mapistore::Table. Each constructor points table_ at the
 * table of a live view or at a private snapshot, and the row, column and cursor methods go through
 * table_ without asking which it is. Restrictions, sort orders and column lists are converted to
 * the engine's types first, so a failed conversion returns before the table is touched. Changes in
 * a live table travel the other way, from the sink set in the constructor through Deliver to the
 * registered callbacks.
 */
#include "table_object.h"

#include "boundary.h"
#include "mapi_memory.h"

namespace mapicom {

constexpr ULONG kDirBackward = 0x00000001;  // FindRow
constexpr ULONG kTableStatusComplete = 0;
constexpr ULONG kTableDynamic = 2, kTableSnapshot = 1;

// `live` must not be null. The table is fetched through the member live_, since the parameter is
// already empty after the move.
TableObject::TableObject(std::shared_ptr<void> keep_alive, std::unique_ptr<mapistore::LiveTable> live)
    : keep_alive_(std::move(keep_alive)), live_(std::move(live)), table_(&live_->table()) {
  // The sink holds a bare `this` and no reference, which is why the destructor has to drop live_
  // before the other members go.
  live_->set_sink([this](const std::vector<mapistore::TableEvent>& events) { Deliver(events); });
}

// No sink is set here, so a registration on a snapshot is accepted but its callback is never
// called.
TableObject::TableObject(std::vector<uint32_t> default_columns, std::vector<mapistore::TableRow> rows)
    : snapshot_(new mapistore::Table(std::move(default_columns), false)), table_(snapshot_.get()) {
  snapshot_->Reset(std::move(rows));
}

TableObject::~TableObject() {
  live_.reset();  // stops the store's changes before anything else goes
  Free(sort_buffer_);
}

void TableObject::Deliver(const std::vector<mapistore::TableEvent>& events) {
  if (registrations_.empty()) return;
  LPNOTIFICATION records;
  // If the records cannot be built, this batch of events is dropped for all callbacks.
  if (ToNotifications(events, &records) != S_OK) return;
  // A callback may end its own or another registration.
  std::vector<Registration> now = registrations_;
  // A callback may release the last outside reference; this one keeps the object, and the
  // registrations_ read in the loop, alive until the records are freed.
  AddRef();
  for (const Registration& r : now) {
    // The copy can hold registrations that have ended since. With ids 1 and 2, if callback 1 ends
    // 2, the search no longer finds 2 and skips it, so its context is not used after its end. One
    // added during the round is not in the copy and waits for the next batch.
    bool still = false;
    for (const Registration& q : registrations_) still |= q.id == r.id;
    if (still) r.callback(r.context, static_cast<ULONG>(events.size()), records);
  }
  Free(records);
  Release();
}

HRESULT STDMETHODCALLTYPE TableObject::RegisterNotification(ULONG, LPENTRYID, ULONG mask, LPNOTIFCALLBACK callback,
                                                            LPVOID context, LPUNKNOWN* connection) try {
  if (!callback || !connection) return MAPI_E_INVALID_PARAMETER;
  // Other event bits may be set too, but they have no effect: table changes are all that is
  // delivered.
  if (!(mask & fnevTableModified)) return MAPI_E_NO_SUPPORT;
  unsigned id = next_registration_++;
  registrations_.push_back(Registration{id, callback, context});
  AddRef();  // the connection keeps the table
  *connection = new Connection([this, id]() {
    // Ids are unique within the list, so it does not matter that the loop steps over the element
    // that moves into the erased place.
    for (size_t i = 0; i < registrations_.size(); ++i)
      if (registrations_[i].id == id) registrations_.erase(registrations_.begin() + static_cast<long>(i));
    // Must stay last: it may destroy the table, and registrations_ with it.
    Release();
  });
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::GetStatus(ULONG* status, ULONG* type) try {
  if (!status || !type) return MAPI_E_INVALID_PARAMETER;
  *status = kTableStatusComplete;
  *type = live_ ? kTableDynamic : kTableSnapshot;
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::SetColumns(LPSPropTagArray tags, ULONG) try {
  // Null is passed on as null, not as an empty list, so the engine can tell the two apart.
  if (!tags) {
    table_->SetColumns(nullptr);
    return S_OK;
  }
  std::vector<uint32_t> columns;
  SCODE sc = ToTagList(tags, columns);
  if (sc != S_OK) return sc;
  table_->SetColumns(&columns);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::QueryColumns(ULONG, LPSPropTagArray* tags) try {
  if (!tags) return MAPI_E_INVALID_PARAMETER;
  return ToTagArray(table_->columns(), tags);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::GetRowCount(ULONG, ULONG* count) try {
  if (!count) return MAPI_E_INVALID_PARAMETER;
  *count = table_->RowCount();
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::SeekRow(BOOKMARK origin, LONG rows, LONG* sought) try {
  int32_t moved = 0;
  SCODE sc = table_->SeekRow(origin, rows, &moved);
  // Written even when the seek fails, with whatever the engine reported, or 0 if it reported
  // nothing.
  if (sought) *sought = moved;
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::SeekRowApprox(ULONG numerator, ULONG denominator) try {
  return table_->SeekRowApprox(numerator, denominator);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::QueryPosition(ULONG* row, ULONG* numerator, ULONG* denominator) try {
  if (!row) return MAPI_E_INVALID_PARAMETER;
  *row = table_->cursor();
  // The position as a fraction, in the form SeekRowApprox takes: row 5 of 20 gives 5 and 20. An
  // empty table gives a denominator of 0.
  if (numerator) *numerator = table_->cursor();
  if (denominator) *denominator = table_->RowCount();
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::FindRow(LPSRestriction r, BOOKMARK origin, ULONG flags) try {
  mapistore::Restriction wanted;
  SCODE sc = ToRestriction(r, wanted);
  if (sc != S_OK) return sc;
  return table_->FindRow(wanted, origin, (flags & kDirBackward) != 0);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::Restrict(LPSRestriction r, ULONG) try {
  if (!r) return table_->Restrict(nullptr);
  mapistore::Restriction wanted;
  SCODE sc = ToRestriction(r, wanted);
  if (sc != S_OK) return sc;
  return table_->Restrict(&wanted);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::CreateBookmark(BOOKMARK* position) try {
  if (!position) return MAPI_E_INVALID_PARAMETER;
  uint32_t mark;
  SCODE sc = table_->CreateBookmark(mark);
  // On failure the caller's bookmark keeps its old value.
  if (sc == S_OK) *position = mark;
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::FreeBookmark(BOOKMARK position) { return table_->FreeBookmark(position); }

HRESULT STDMETHODCALLTYPE TableObject::SortTable(LPSSortOrderSet sort, ULONG) try {
  std::vector<mapistore::SortKey> keys;
  SCODE sc = ToSortKeys(sort, keys);
  if (sc != S_OK) return sc;
  return table_->SortTable(keys);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::QuerySortOrder(LPSSortOrderSet* sort) try {
  if (!sort) return MAPI_E_INVALID_PARAMETER;
  const auto& keys = table_->sort();
  void* mem;
  // Without sort keys there is still room for one entry, while cSorts says 0.
  SCODE sc = Allocate(CbNewSSortOrderSet(std::max<size_t>(1, keys.size())), &mem);
  if (sc != S_OK) return sc;
  auto* set = static_cast<LPSSortOrderSet>(mem);
  set->cSorts = static_cast<ULONG>(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) set->aSort[i] = SSortOrder{keys[i].tag, keys[i].order};
  // The old set is freed only once the new one is filled, so a failed allocation leaves the
  // previous answer intact. The table owns the set it returns: it lasts until the next successful
  // call or the end of the table.
  Free(sort_buffer_);
  sort_buffer_ = set;
  *sort = set;
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE TableObject::QueryRows(LONG count, ULONG flags, LPSRowSet* rows) try {
  if (!rows) return MAPI_E_INVALID_PARAMETER;
  std::vector<const mapistore::PropBag*> out;
  table_->QueryRowBags(count, (flags & TBL_NOADVANCE) != 0, out);
  // `out` holds pointers to the engine's property bags, not copies, so they are turned into the
  // caller's row set at once, before the table can change.
  return ToRowSet(out, table_->columns(), rows);
} catch (...) {
  return boundary::FailureStatus();
}

}  // namespace mapicom
