// The container file as the contents table loads it, searched and read, and the rewrite that removes its
// first record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "book_tables.h"
#include "container_image.h"
#include "test_support.h"

namespace {

// Gives the table the provider's own rule for equal mail users. The logon and flags are ignored,
// so the null logon passed below does no harm here.
HRESULT Compare(LPABLOGON, ULONG size1, LPENTRYID id1, ULONG size2, LPENTRYID id2, ULONG, ULONG* result) {
  *result = book::SameMailUser(id1, size1, id2, size2);
  return S_OK;
}
// Only the comparison slot is filled; a table operation reaching another slot would call through
// null.
const BookProviderTable kProvider = {nullptr, nullptr, nullptr, nullptr, Compare, nullptr, nullptr, nullptr};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // A partial last record is cut off: 200 bytes become 190, so the steps below work on whole
  // records.
  if (!book::IsWholeRecords(bytes.size())) bytes.resize(bytes.size() - bytes.size() % book::kRecordSize);
  static booktest::TestSupport support;
  auto* table = new book::CBookContentsTable(&support, nullptr, &kProvider);
  table->AddRef();
  std::vector<book::BookRecord> records = book::RecordsOf(bytes);
  for (const book::BookRecord& record : records) table->AddRecordRow(record);

  SPropValue probe = {};
  probe.ulPropTag = PR_ANR;
  // With no records the name is empty, and &name[0] still points at a terminator.
  std::string name = records.empty() ? std::string() : book::RecordName(records[0]);
  probe.Value.lpszA = &name[0];
  SRestriction anr = {};
  anr.rt = RES_PROPERTY;
  anr.res.resProperty = {RELOP_LE, PR_ANR, &probe};
  table->Restrict(&anr, 0);
  LPSRowSet rows = nullptr;
  table->QueryRows(static_cast<LONG>(records.size()), 0, &rows);
  book::BookMemory memory = book::MemoryOf(&support);
  if (rows != nullptr) {
    // Each row's values are a block of their own, freed before the row set that holds the pointers
    // to them.
    for (ULONG i = 0; i < rows->cRows; ++i) memory.free(rows->aRow[i].lpProps);
    memory.free(rows);
  }
  if (!records.empty()) {
    table->DeleteEntryRow(&records[0], book::kRecordSize);
    std::vector<bool> matched(1, false);
    book::RemoveEntries(bytes, {{&records[0], book::kRecordSize}}, matched);
    book::CheckNotHeld(bytes, records[0]);
  }
  table->Release();
  return 0;
}
