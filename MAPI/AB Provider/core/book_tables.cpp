/*
 * Turns records and mail-user objects into table rows and adds the name search to the generic
 * table. Every row is built in the order of the column list given to the base constructor, because
 * a column's index there is also its index in the row's values. A changed or deleted mail user is
 * first looked up by identifier, which moves the cursor, and the base class then changes the row
 * under the cursor. Restrictions on PR_ANR are tested here, while all others go to the base class.
 */
#include "book_tables.h"

#include "book_text.h"
#include "row_values.h"

namespace book {

const char kHierarchyRowName[] = "Local Address Book";
const char kAddressType[] = "SMTP:";

namespace {

constexpr size_t kHierarchyRowsPerBlock = 1;
constexpr size_t kContentsRowsPerBlock = 20;
constexpr ULONG kAnrPrefix = RELOP_LE;  // the ANR test's relation 1: the probe begins the name

// The explicit size keeps the zero bytes inside an identifier, where a conversion from a C string
// would stop.
std::string Bytes(const void* data, size_t size) { return std::string(static_cast<const char*>(data), size); }

}  // namespace

CBookHierarchyTable::CBookHierarchyTable(IABSupport* support, LPABLOGON logon, const BookProviderTable* provider)
    : CMAPITable(support, logon, provider, {PR_DISPLAY_NAME, PR_CONTAINER_FLAGS, PR_ENTRYID, PR_DEPTH},
                 kHierarchyRowsPerBlock) {}

SCODE CBookHierarchyTable::AddContainerRow() {
  BookRecord id = MakeContainerId();
  LPSPropValue values = nullptr;
  SCODE sc = BuildRow(memory(),
                      {RowValue::Text(PR_DISPLAY_NAME, kHierarchyRowName), RowValue::Long(PR_CONTAINER_FLAGS, 1),
                       RowValue::Text(PR_ENTRYID, Bytes(&id, kContainerIdSize)), RowValue::Long(PR_DEPTH, 0)},
                      &values);
  // InsertRow takes over the values and frees them itself when the insertion fails, so nothing is
  // released here.
  return sc == S_OK ? InsertRow(4, values) : sc;
}

CBookContentsTable::CBookContentsTable(IABSupport* support, LPABLOGON logon, const BookProviderTable* provider)
    : CMAPITable(support, logon, provider,
                 {PR_ENTRYID, PR_DISPLAY_NAME, PR_EMAIL_ADDRESS, PR_OBJECT_TYPE, PR_DISPLAY_TYPE, PR_ADDRTYPE},
                 kContentsRowsPerBlock) {}

SCODE CBookContentsTable::AddRecordRow(const BookRecord& record) {
  LPSPropValue values = nullptr;
  // The values must stay in the order of the constructor's column list, or FindColumn would point
  // at the wrong ones.
  SCODE sc = BuildRow(memory(),
                      {RowValue::Text(PR_ENTRYID, Bytes(&record, kRecordSize)),
                       RowValue::Text(PR_DISPLAY_NAME, NormalizeName(RecordName(record))),
                       RowValue::Text(PR_EMAIL_ADDRESS, RecordAddress(record)),
                       RowValue::Long(PR_OBJECT_TYPE, static_cast<LONG>(RecordType(record))),
                       RowValue::Long(PR_DISPLAY_TYPE, 0), RowValue::Text(PR_ADDRTYPE, kAddressType)},
                      &values);
  return sc == S_OK ? InsertRow(static_cast<ULONG>(fullColumns().size()), values) : sc;
}

SCODE CBookContentsTable::TestRow(const SRestriction* restriction, const SRow* row) {
  // The base class calls this virtual method again for the children of AND and OR nodes, so a
  // PR_ANR test nested in them is also caught here.
  if (restriction != nullptr && restriction->rt == RES_PROPERTY && restriction->res.resProperty.ulPropTag == PR_ANR)
    return TestAnr(restriction->res.resProperty, row);
  return CMAPITable::TestRow(restriction, row);
}

SCODE CBookContentsTable::TestAnr(const SPropertyRestriction& node, const SRow* row) {
  // A null row stands for the row under the cursor.
  if (row == nullptr) row = RowAt(cursor());
  if (row == nullptr) return MAPI_E_NOT_FOUND;
  int column = FindColumn(PR_DISPLAY_NAME);
  if (column < 0 || static_cast<ULONG>(column) >= row->cValues) return MAPI_E_NOT_FOUND;
  if (node.lpProp == nullptr || PROP_TYPE(node.lpProp->ulPropTag) != PT_STRING8) return MAPI_E_TOO_COMPLEX;
  std::string probe = NormalizeSpaces(node.lpProp->Value.lpszA ? node.lpProp->Value.lpszA : "");
  // A probe that is empty or only blanks passes before the relation is looked at, so it accepts
  // any row that has the name column.
  if (probe.empty()) return S_OK;
  const SPropValue& value = row->lpProps[column];
  if (PROP_TYPE(value.ulPropTag) != PT_STRING8) return MAPI_E_NOT_FOUND;
  probe = LowerAnsi(probe);
  std::string name = LowerAnsi(value.Value.lpszA ? value.Value.lpszA : "");
  bool passes = false;
  if (node.relop == kAnrPrefix) {
    // Only the start of the whole name counts: "ann" finds "Ann Smith" but "smith" does not. A
    // name shorter than the probe fails, because compare then sees texts of different lengths.
    passes = name.compare(0, probe.size(), probe) == 0;
  } else if (node.relop == RELOP_EQ) {
    passes = name == probe;
  } else {
    return MAPI_E_NO_SUPPORT;
  }
  return passes ? S_OK : MAPI_E_NOT_FOUND;
}

SCODE CBookContentsTable::UserValues(IMAPIProp* user, ULONG* count, LPSPropValue* values) {
  std::vector<ULONG> tags;
  // A tag array is a count followed by the tags, all ULONGs, so the vector's memory can be passed
  // as one.
  tags.push_back(static_cast<ULONG>(fullColumns().size()));
  tags.insert(tags.end(), fullColumns().begin(), fullColumns().end());
  SCODE sc = user->GetProps(reinterpret_cast<LPSPropTagArray>(tags.data()), count, values);
  // A failed call may still have handed out an array; it is freed and the pointer cleared so that
  // callers have nothing to release.
  if (MapiFailed(sc) && *values != nullptr) {
    memory().free(*values);
    *values = nullptr;
  }
  // Statuses that MapiFailed does not count as failures become S_OK, since the callers go on only
  // with exactly S_OK.
  return MapiFailed(sc) ? sc : S_OK;
}

SCODE CBookContentsTable::AddMailUserRow(IMAPIProp* user) {
  ULONG count = 0;
  LPSPropValue values = nullptr;
  SCODE sc = UserValues(user, &count, &values);
  return sc == S_OK ? InsertRow(count, values) : sc;
}

bool CBookContentsTable::FindEntryRow(const void* id, size_t size) {
  SPropValue probe = {};
  probe.ulPropTag = PR_ENTRYID;
  probe.Value.bin.cb = static_cast<ULONG>(size);
  // SBinary holds a non-const pointer, hence the cast.
  probe.Value.bin.lpb = static_cast<LPBYTE>(const_cast<void*>(id));
  SRestriction restriction = {};
  restriction.rt = RES_PROPERTY;
  restriction.res.resProperty = {RELOP_EQ, PR_ENTRYID, &probe};
  // A hit leaves the cursor on the row found, which ModifyRow and DeleteRow depend on; a miss
  // leaves it past the last row.
  return FindRow(&restriction, BOOKMARK_BEGINNING, 0) == S_OK;
}

SCODE CBookContentsTable::UpdateMailUserRow(const std::string& oldId, IMAPIProp* user) {
  // A mail user without a row is no error. The old identifier is used because the row still
  // carries it until it is modified.
  if (!FindEntryRow(oldId.data(), oldId.size())) return S_OK;
  ULONG count = 0;
  LPSPropValue values = nullptr;
  SCODE sc = UserValues(user, &count, &values);
  return sc == S_OK ? ModifyRow(values) : sc;
}

void CBookContentsTable::DeleteEntryRow(const void* id, size_t size) {
  if (FindEntryRow(id, size)) DeleteRow();
}

}  // namespace book
