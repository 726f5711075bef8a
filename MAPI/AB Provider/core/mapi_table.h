// CMAPITable: the provider's in-memory table. The derived tables give its columns and fill it with rows,
// each one root MAPI buffer in the layout of the full column set; clients sort, restrict, seek, search and
// read it.
#pragma once

#include <vector>

#include "chunk_array.h"
#include "mapi_spi.h"

namespace book {

// What a table's instance key holds: the table's own address makes it unique among the live tables.
#pragma pack(push, 1)
struct TableInstanceKey {
  uint8_t zero[4];
  uint8_t uid[16];
  uint8_t separator;
  const void* table;
};
#pragma pack(pop)

class CMAPITable : public CUnknown<IMAPITable> {
 public:
  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT, ULONG, LPMAPIERROR*) noexcept override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RegisterNotification(ULONG, LPENTRYID, ULONG mask, LPNOTIFCALLBACK callback, LPVOID context,
                                                 LPUNKNOWN* connection) override;
  HRESULT STDMETHODCALLTYPE GetStatus(ULONG*, ULONG*) noexcept override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetColumns(LPSPropTagArray tags, ULONG flags) override;
  HRESULT STDMETHODCALLTYPE QueryColumns(ULONG, LPSPropTagArray*) noexcept override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetRowCount(ULONG flags, ULONG* count) noexcept override;
  HRESULT STDMETHODCALLTYPE SeekRow(BOOKMARK origin, LONG rows, LONG* moved) noexcept override;
  HRESULT STDMETHODCALLTYPE SeekRowApprox(ULONG, ULONG) noexcept override { return S_OK; }
  HRESULT STDMETHODCALLTYPE QueryPosition(ULONG* row, ULONG* numerator, ULONG* denominator) noexcept override;
  HRESULT STDMETHODCALLTYPE FindRow(LPSRestriction restriction, BOOKMARK origin, ULONG flags) override;
  HRESULT STDMETHODCALLTYPE Restrict(LPSRestriction restriction, ULONG flags) override;
  HRESULT STDMETHODCALLTYPE CreateBookmark(BOOKMARK*) noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE FreeBookmark(BOOKMARK) noexcept override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE SortTable(LPSSortOrderSet order, ULONG flags) override;
  // A copy in MAPI memory, which the caller frees.
  HRESULT STDMETHODCALLTYPE QuerySortOrder(LPSSortOrderSet* order) noexcept override;
  HRESULT STDMETHODCALLTYPE QueryRows(LONG count, ULONG flags, LPSRowSet* rows) override;
  HRESULT STDMETHODCALLTYPE Abort() noexcept override { return S_OK; }

  // 0 when the row (the one at the cursor when none is given) passes the restriction.
  virtual SCODE TestRow(const SRestriction* restriction, const SRow* row);

  ULONG rowCount() const;
  ULONG cursor() const { return cursor_; }
  const SRow* RowAt(ULONG index) const;
  // The index of the tag in the full column set (exact tag), or -1.
  int FindColumn(ULONG tag) const;
  const std::vector<ULONG>& fullColumns() const { return fullColumns_; }

  // For the derived tables. The table takes the value buffer over.
  SCODE InsertRow(ULONG count, LPSPropValue values);
  // The row at the cursor takes the new values (its count stays) and moves to its place in the sort order.
  SCODE ModifyRow(LPSPropValue values);
  void DeleteRow();

 protected:
  CMAPITable(IABSupport* support, LPABLOGON logon, const BookProviderTable* provider, std::vector<ULONG> fullColumns,
             size_t rowsPerBlock);
  ~CMAPITable() override;

 private:
  SRow* Row(ULONG index) const;
  void SetRowCount(ULONG count);
  SCODE InsertAt(ULONG position, const SRow& row);
  SRow RemoveAt(ULONG position);
  int CompareRows(const SRow& first, const SRow& second) const;
  ULONG FindInsertPos(const SRow& row, ULONG bound) const;
  void Sort();
  void FreeSortOrder();
  SCODE TestProperty(const SPropertyRestriction& node, const SRow& row) const;
  SCODE TestContent(const SContentRestriction& node, const SRow& row) const;

  LPABLOGON logon_;
  const BookProviderTable* provider_;
  std::vector<ULONG> fullColumns_;
  CChunkArray rows_;
  std::vector<ULONG> columns_;  // the caller's column set
  bool allColumns_ = true;
  LPSSortOrderSet sortOrder_ = nullptr;
  std::vector<int> sortKeys_;  // the column of each sort key
  LPSRestriction restriction_ = nullptr;
  ULONG cursor_ = 0;
  int direction_ = 1;  // the last FindRow's
  TableInstanceKey instanceKey_;
};

}  // namespace book
