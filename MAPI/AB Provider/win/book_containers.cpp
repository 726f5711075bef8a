/*
 * Serves the address book's root container: its properties, its hierarchy and contents tables, and
 * the creation and deletion of entries. Each table is built on the first request, kept with one
 * reference of the container's own, and handed out again afterwards. Deletion rewrites the
 * container file first and then brings the loaded contents table into line. Exceptions inside the
 * interface methods are turned into status codes, so none crosses into the caller. The caller must
 * take a reference and run Init before using a container.
 */
#include "book_containers.h"

#include <cstring>

#include "book_mail_user.h"
#include "boundary.h"
#include "container_store.h"
#include "contents_loader.h"

namespace book {

namespace {

constexpr char kContainerName[] = "BOOK Root container";
constexpr ULONG kSecondTemplateTag = 0xB6010102;

// The table made on first use and kept by the container; every caller gets it rewound, with one more
// reference.
template <class Table>
SCODE HandOut(Table* table, LPMAPITABLE* out) {
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  table->AddRef();
  *out = table;
  return S_OK;
}

}  // namespace

CBookContainer::CBookContainer(const BookProviderTable* provider, BookLogon* logon, IABSupport* support)
    : CMAPIProp<IABContainer>(support), provider_(provider), logon_(logon), path_(logon->containerPath) {}

SCODE CBookContainer::Init() {
  const BookMemory& mem = memory();
  accessors_[0] = std::make_unique<CPropAccessor>(this, PROP_ID(PR_DISPLAY_NAME), PT_STRING8, mem);
  accessors_[1] = std::make_unique<CPropAccessor>(this, PROP_ID(PR_OBJECT_TYPE), PT_LONG, mem);
  accessors_[2] = std::make_unique<CPropAccessor>(this, PROP_ID(PR_ENTRYID), PT_BINARY, mem);
  accessors_[3] = std::make_unique<CPropAccessor>(this, PROP_ID(PR_CONTAINER_FLAGS), PT_LONG, mem);
  accessors_[4] = std::make_unique<CPropAccessor>(this, PROP_ID(PR_SAMPLE_USER_ENTRYID), PT_BINARY, mem);
  accessors_[5] = std::make_unique<CPropAccessor>(this, PROP_ID(kSecondTemplateTag), PT_BINARY, mem);
  BookRecord newUser = MakeMailUserRecord("", "");
  // Each value is set only while the ones before it succeeded, so the first failure is the status
  // returned.
  SCODE sc = accessors_[0]->SetString(kContainerName);
  if (sc == S_OK) sc = accessors_[1]->SetLong(MAPI_ABCONT);
  if (sc == S_OK) sc = accessors_[2]->SetBinary(nullptr, 0);
  if (sc == S_OK) sc = accessors_[3]->SetLong(0);
  // A mail user record with empty name and address serves as the sample identifier.
  if (sc == S_OK) sc = accessors_[4]->SetBinary(&newUser, kRecordSize);
  if (sc == S_OK) sc = accessors_[5]->SetBinary(nullptr, 0);
  return sc;
}

CBookContainer::~CBookContainer() {
  // The tables go first, while support() can still be reached for MakeInvalid.
  GiveUp(hierarchy_);
  GiveUp(contents_);
  for (auto& accessor : accessors_) accessor.reset();
}

void CBookContainer::GiveUp(CMAPITable* table) {
  if (table == nullptr) return;
  // A table that others still hold is made invalid: its calls fail from now on, it is never freed.
  if (table->references() > 1) {
    // The container's own reference is left out of the count: with three references, two are
    // reported.
    support()->MakeInvalid(0, table, table->references() - 1, 0);
  } else {
    table->Release();
  }
}

HRESULT CBookContainer::GetHierarchyTable(ULONG, LPMAPITABLE* out) try {
  if (out == nullptr) return MAPI_E_INVALID_PARAMETER;
  if (hierarchy_ == nullptr) {
    auto* table = new CBookHierarchyTable(support(), logon_, provider_);
    // This reference is the container's; HandOut adds another for the caller.
    table->AddRef();
    // hierarchy_ is still null on this path, so the next call builds the table anew.
    if (table->AddContainerRow() != S_OK) {
      table->Release();
      return MAPI_E_NOT_ENOUGH_MEMORY;
    }
    hierarchy_ = table;
  }
  return HandOut(hierarchy_, out);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT CBookContainer::GetContentsTable(ULONG, LPMAPITABLE* out) try {
  if (out == nullptr) return MAPI_E_INVALID_PARAMETER;
  if (contents_ == nullptr) {
    auto* table = new CBookContentsTable(support(), logon_, provider_);
    table->AddRef();
    LoadRecords(table, path_);
    // Set only after LoadRecords has returned: if it throws, contents_ stays null and the next
    // call loads again.
    contents_ = table;
  }
  return HandOut(contents_, out);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT CBookContainer::OpenEntry(ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type,
                                  LPUNKNOWN* object) try {
  return provider_->OpenEntry(logon_, size, id, iid, flags, type, object);
} catch (...) {
  return boundary::FailureStatus();
}

CBookModContainer::CBookModContainer(const BookProviderTable* provider, BookLogon* logon, IABSupport* support)
    : CBookContainer(provider, logon, support) {}

CBookModContainer::~CBookModContainer() {
  // A container opened later may have taken this place, and its entry must survive the end of an
  // earlier one.
  if (Library().modifiableContainer == this) Library().modifiableContainer = nullptr;
}

HRESULT CBookModContainer::CreateEntry(ULONG size, LPENTRYID id, ULONG flags, LPMAPIPROP* entry) try {
  if (entry == nullptr) return MAPI_E_INVALID_PARAMETER;
  BookRecord templateId;
  // The template's other bytes are not used; only its type must be a mail user's.
  if (id == nullptr || size < kContainerIdSize) return MAPI_E_NO_SUPPORT;
  std::memcpy(&templateId, id, kContainerIdSize);
  if (RecordType(templateId) != kMailUserType) return MAPI_E_NO_SUPPORT;
  auto* user = new CBookMailUser(MakeMailUserRecord("", ""), flags, this, support());
  // On success this reference passes to the caller through entry. A failing Init gives it back and
  // is reported as lack of memory, whatever its own status was.
  user->AddRef();
  SCODE sc = user->Init();
  if (sc != S_OK) {
    user->Release();
    return MAPI_E_NOT_ENOUGH_MEMORY;
  }
  *entry = user;
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT CBookModContainer::DeleteEntries(LPENTRYLIST entries, ULONG, ULONG* problems, ULONG** indexes,
                                         SCODE** statuses) try {
  if (entries == nullptr || problems == nullptr || indexes == nullptr || statuses == nullptr ||
      (entries->cValues != 0 && entries->lpbin == nullptr))
    return MAPI_E_INVALID_PARAMETER;
  *problems = 0;
  *indexes = nullptr;
  *statuses = nullptr;
  std::vector<EntryBytes> list;
  for (ULONG i = 0; i < entries->cValues; ++i) list.push_back({entries->lpbin[i].lpb, entries->lpbin[i].cb});
  std::vector<bool> matched(list.size(), false);
  // The file comes first: if the rewrite fails, no row has left the loaded table and the two still
  // agree.
  SCODE sc = RewriteContainerFile(containerPath(), list, matched);
  if (sc != S_OK) return sc;
  void* indexBuffer = nullptr;
  void* statusBuffer = nullptr;
  // One size fits both arrays, since ULONG and SCODE are four bytes each. An empty list still asks
  // for one element, so the request is never for zero bytes.
  ULONG size = static_cast<ULONG>((list.empty() ? 1 : list.size()) * sizeof(ULONG));
  sc = memory().allocate(size, &indexBuffer);
  if (sc == S_OK) sc = memory().allocate(size, &statusBuffer);
  if (sc != S_OK) {
    // When the second allocation fails the first buffer is still held here and must be returned.
    if (indexBuffer != nullptr) memory().free(indexBuffer);
    return sc;
  }
  auto* unmatchedIndexes = static_cast<ULONG*>(indexBuffer);
  auto* unmatchedStatuses = static_cast<SCODE*>(statusBuffer);
  ULONG unmatched = 0;
  // Collects the entries the file did not hold. With three entries of which the second was not
  // found, indexes[0] becomes 1, its status MAPI_E_NOT_FOUND and the count 1.
  for (ULONG i = 0; i < list.size(); ++i) {
    if (matched[i]) {
      // Without a loaded table there is no row to drop; a later load reads the rewritten file.
      if (contentsTable() != nullptr) contentsTable()->DeleteEntryRow(list[i].bytes, list[i].size);
      continue;
    }
    unmatchedIndexes[unmatched] = i;
    unmatchedStatuses[unmatched++] = MAPI_E_NOT_FOUND;
  }
  // Nothing went wrong for a single entry, so the arrays are freed and the caller keeps the nulls
  // set at the start.
  if (unmatched == 0) {
    memory().free(indexBuffer);
    memory().free(statusBuffer);
    return S_OK;
  }
  *problems = unmatched;
  *indexes = unmatchedIndexes;
  *statuses = unmatchedStatuses;
  return MAPI_W_ERRORS_RETURNED;
} catch (...) {
  return boundary::FailureStatus();
}

}  // namespace book
