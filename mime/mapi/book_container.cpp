/*
 * Walks the hierarchy table under the address book's root container one row at a time and opens
 * the container each row names. OpenRow turns a row into a container, and the loop holds at most
 * one of them, passing ownership to the caller at the end. The table and the root are released
 * before returning, whichever way the loop ended.
 */
#include "book_container.h"

#include "row_set.h"

namespace mime {

namespace {

IABContainer* OpenRow(IAddrBook* book, const SRow& row, const MimeContext& context) {
  const SPropValue* entryId = nullptr;
  // The pointer refers into the row itself, so the row set must stay allocated until OpenEntry has
  // returned.
  for (ULONG i = 0; i < row.cValues; ++i) {
    if (row.lpProps[i].ulPropTag == PR_ENTRYID) entryId = &row.lpProps[i];
  }
  ULONG type = 0;
  LPUNKNOWN opened = nullptr;
  if (entryId == nullptr ||
      MapiFailed(book->OpenEntry(entryId->Value.bin.cb, reinterpret_cast<LPENTRYID>(entryId->Value.bin.lpb), nullptr, 0,
                                 &type, &opened)) ||
      opened == nullptr) {
    context.Error("LOADING: Could not open the modifiable address book. (InitialMessageConversion)");
    return nullptr;
  }
  return reinterpret_cast<IABContainer*>(opened);
}

}  // namespace

IABContainer* OpenModifiableContainer(IAddrBook* book, const MapiAllocators& allocators, const MimeContext& context) {
  if (book == nullptr) return nullptr;
  ULONG type = 0;
  LPUNKNOWN opened = nullptr;
  if (MapiFailed(book->OpenEntry(0, nullptr, nullptr, 0, &type, &opened)) || opened == nullptr) {
    context.Error("LOADING: Cannot get the root address book container (InitialMessageConversion)");
    return nullptr;
  }
  auto* root = reinterpret_cast<IABContainer*>(opened);
  LPMAPITABLE table = nullptr;
  if (MapiFailed(root->GetHierarchyTable(0, &table)) || table == nullptr) {
    context.Error(
        "LOADING: Cannot get the heirachy table of the root address book container. "
        "(InitialMessageConversion)");
    root->Release();
    return nullptr;
  }
  SizedSPropTagArray<2> columns = {2, {PR_CONTAINER_FLAGS, PR_ENTRYID}};
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  table->SetColumns(columns.get(), 0);
  IABContainer* kept = nullptr;
  for (;;) {
    LPSRowSet rows = nullptr;
    // A failed query ends the walk with a message, but a container opened from an earlier row is
    // still returned.
    if (MapiFailed(table->QueryRows(1, 0, &rows)) || rows == nullptr) {
      context.Error(
          "LOADING: Getting row from root address book container heirachy table. "
          "(InitialMessageConversion)");
      break;
    }
    // Success with zero rows marks the end of the table. The flag is saved because the row set is
    // freed before it is tested.
    bool none = rows->cRows == 0;
    if (!none) {
      // The earlier container is released before its pointer is overwritten, otherwise its
      // reference would leak.
      if (kept != nullptr) kept->Release();
      kept = OpenRow(book, rows->aRow[0], context);
    }
    FreeRowSet(rows, allocators);
    if (none) break;
  }
  table->Release();
  root->Release();
  return kept;
}

}  // namespace mime
