// The provider's two tables: the hierarchy of its one container, and the container's contents, one row per
// record of the container file, searched by name through PR_ANR.
#pragma once

#include "book_record.h"
#include "mapi_table.h"

namespace book {

extern const char kHierarchyRowName[];  // "Local Address Book"
extern const char kAddressType[];       // "SMTP:", the only one

class CBookHierarchyTable : public CMAPITable {
 public:
  CBookHierarchyTable(IABSupport* support, LPABLOGON logon, const BookProviderTable* provider);
  // Its one row; the status of building it.
  SCODE AddContainerRow();
};

class CBookContentsTable : public CMAPITable {
 public:
  CBookContentsTable(IABSupport* support, LPABLOGON logon, const BookProviderTable* provider);

  SCODE TestRow(const SRestriction* restriction, const SRow* row) override;

  // A row for a record of the container file (in sort order when one is set).
  SCODE AddRecordRow(const BookRecord& record);
  // Rows for a saved or deleted mail user: its values in the full column set, found by its identifier.
  SCODE AddMailUserRow(IMAPIProp* user);
  SCODE UpdateMailUserRow(const std::string& oldId, IMAPIProp* user);
  void DeleteEntryRow(const void* id, size_t size);

 private:
  SCODE TestAnr(const SPropertyRestriction& node, const SRow* row);
  // Puts the cursor on the first row of the identifier; false when there is none.
  bool FindEntryRow(const void* id, size_t size);
  SCODE UserValues(IMAPIProp* user, ULONG* count, LPSPropValue* values);
};

}  // namespace book
