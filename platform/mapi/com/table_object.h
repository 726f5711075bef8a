// IMAPITable over the table engine: a live table that follows the store, or a snapshot (recipients,
// attachments, the message store table).
#pragma once

#include <memory>

#include "com_object.h"
#include "store_tables.h"

namespace mapicom {

// Exactly one of live_ and snapshot_ is set, by the choice of constructor, and stays so for the
// object's life. GetStatus reports a dynamic table or a snapshot accordingly.
class TableObject : public ComObject<IMAPITable> {
 public:
  // `keep_alive` holds whatever the table reads from (the open store) for the table's life.
  TableObject(std::shared_ptr<void> keep_alive, std::unique_ptr<mapistore::LiveTable> live);
  TableObject(std::vector<uint32_t> default_columns, std::vector<mapistore::TableRow> rows);

  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT, ULONG, LPMAPIERROR*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE RegisterNotification(ULONG cb, LPENTRYID id, ULONG mask, LPNOTIFCALLBACK callback,
                                                 LPVOID context, LPUNKNOWN* connection) override;
  HRESULT STDMETHODCALLTYPE GetStatus(ULONG* status, ULONG* type) override;
  HRESULT STDMETHODCALLTYPE SetColumns(LPSPropTagArray tags, ULONG flags) override;
  HRESULT STDMETHODCALLTYPE QueryColumns(ULONG flags, LPSPropTagArray* tags) override;
  HRESULT STDMETHODCALLTYPE GetRowCount(ULONG flags, ULONG* count) override;
  HRESULT STDMETHODCALLTYPE SeekRow(BOOKMARK origin, LONG rows, LONG* sought) override;
  HRESULT STDMETHODCALLTYPE SeekRowApprox(ULONG numerator, ULONG denominator) override;
  HRESULT STDMETHODCALLTYPE QueryPosition(ULONG* row, ULONG* numerator, ULONG* denominator) override;
  HRESULT STDMETHODCALLTYPE FindRow(LPSRestriction r, BOOKMARK origin, ULONG flags) override;
  HRESULT STDMETHODCALLTYPE Restrict(LPSRestriction r, ULONG flags) override;
  HRESULT STDMETHODCALLTYPE CreateBookmark(BOOKMARK* position) override;
  HRESULT STDMETHODCALLTYPE FreeBookmark(BOOKMARK position) override;
  HRESULT STDMETHODCALLTYPE SortTable(LPSSortOrderSet sort, ULONG flags) override;
  HRESULT STDMETHODCALLTYPE QuerySortOrder(LPSSortOrderSet* sort) override;
  HRESULT STDMETHODCALLTYPE QueryRows(LONG count, ULONG flags, LPSRowSet* rows) override;
  // Nothing is ever left running to stop: the calls finish their work before they return, and
  // GetStatus always reports the table as complete.
  HRESULT STDMETHODCALLTYPE Abort() override { return S_OK; }

 private:
  // Private, so code outside cannot delete a table or put one on the stack; its life is ruled by
  // the reference count.
  ~TableObject() override;
  void Deliver(const std::vector<mapistore::TableEvent>& events);

  // `context` is handed back to the callback untouched and is not owned here. `id` lets a
  // connection find its entry after others have been erased, when an index would have shifted.
  struct Registration {
    unsigned id;
    LPNOTIFCALLBACK callback;
    LPVOID context;
  };
  // Declared before live_, so that it is destroyed after it and the store outlasts the view
  // reading from it.
  std::shared_ptr<void> keep_alive_;
  std::unique_ptr<mapistore::LiveTable> live_;
  std::unique_ptr<mapistore::Table> snapshot_;
  // Not owned; points into live_ or snapshot_. It must be declared after both, because the
  // constructors initialise it from them and members are initialised in declaration order.
  mapistore::Table* table_;
  std::vector<Registration> registrations_;
  // Only counts up, so a connection to an ended registration does not match a later one.
  unsigned next_registration_ = 1;
  // The set last returned by QuerySortOrder, null until the first call.
  LPSSortOrderSet sort_buffer_ = nullptr;
};

}  // namespace mapicom
