// The provider's entry points: the table MAPI calls through, the logon, and the objects that identifiers
// open. Containers and mail users call back through the same table.
#include <cstring>

#include "book_containers.h"
#include "boundary.h"
#include "book_logon.h"
#include "book_mail_user.h"

namespace book {

namespace {

HRESULT Deinit() noexcept { return S_OK; }

// The catch blocks of these entries turn an exception into a status, so that none crosses into
// MAPI. The caller's pointer is written on success alone.
HRESULT LogonEntry(IABSupport* support, ULONG_PTR uiParam, LPSTR profilePath, ULONG, LPABLOGON* out) try {
  BookLogon* logon = nullptr;
  SCODE sc = Logon(support, uiParam, profilePath, &logon);
  if (sc == S_OK && out != nullptr) *out = logon;
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT LogoffEntry(LPABLOGON logon) try { return Logoff(logon); } catch (...) {
  return boundary::FailureStatus();
}

// A new object with the caller's one reference, once its properties are set.
template <class Object>
SCODE HandOut(Object* object, LPUNKNOWN* out) {
  // The reference is added before Init, so that on failure the single Release can destroy the
  // object. The caller sees a failed Init as lack of memory, whatever its status was.
  object->AddRef();
  if (object->Init() != S_OK) {
    object->Release();
    return MAPI_E_NOT_ENOUGH_MEMORY;
  }
  *out = static_cast<IMAPIProp*>(object);
  return S_OK;
}

// The modifiable container that mail users opened by identifier save into: the one opened last, or a new
// one of the logon when none of this logon is open.
SCODE ContainerForUsers(BookLogon* logon, CBookModContainer** out) {
  // The library's pointer is stored without a reference of its own, so reuse adds one for the
  // caller. The logon check keeps a user of one session from saving into another session's
  // container.
  CBookModContainer* container = Library().modifiableContainer;
  if (container != nullptr && container->logon() == logon) {
    container->AddRef();
    *out = container;
    return S_OK;
  }
  container = new CBookModContainer(&ProviderTable(), logon, logon->support);
  LPUNKNOWN unknown = nullptr;
  SCODE sc = HandOut(container, &unknown);
  if (sc == S_OK) {
    Library().modifiableContainer = container;
    *out = container;
  }
  return sc;
}

SCODE OpenMailUser(BookLogon* logon, LPENTRYID id, ULONG flags, LPUNKNOWN* out) {
  CBookModContainer* container = nullptr;
  SCODE sc = ContainerForUsers(logon, &container);
  if (sc != S_OK) return sc;
  BookRecord record;
  // The identifier's size is not passed in, so ClassifyEntryId must have accepted the identifier
  // before this call.
  ReadRecord(id, kRecordSize, &record);
  sc = HandOut(new CBookMailUser(record, flags, container, logon->support), out);
  // The mail user took its own reference in its constructor, so the one from ContainerForUsers is
  // given back whether or not HandOut succeeded. From here a newly made container lives on through
  // the user.
  container->Release();
  return sc;
}

HRESULT OpenEntry(LPABLOGON logonObject, ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type,
                  LPUNKNOWN* out) try {
  // This comes first because the cast below relies on the pointer being a known logon.
  if (!IsLogon(logonObject)) return MAPI_E_INVALID_PARAMETER;
  if (iid != nullptr) return MAPI_E_INTERFACE_NOT_SUPPORTED;
  if (type == nullptr || out == nullptr) return MAPI_E_INVALID_PARAMETER;
  auto* logon = static_cast<BookLogon*>(logonObject);
  // No identifier means the modifiable container. It becomes the library's current one, so mail
  // users opened later under this logon save into it.
  if (id == nullptr) {
    auto* container = new CBookModContainer(&ProviderTable(), logon, logon->support);
    SCODE sc = HandOut(container, out);
    if (sc != S_OK) return sc;
    Library().modifiableContainer = container;
    *type = MAPI_ABCONT;
    return S_OK;
  }
  EntryKind kind;
  SCODE sc = ClassifyEntryId(id, size, &kind);
  if (sc != S_OK) return sc;
  // A container opened by its identifier is a CBookContainer and leaves the library's modifiable
  // one unchanged.
  if (kind == EntryKind::kContainer) {
    sc = HandOut(new CBookContainer(&ProviderTable(), logon, logon->support), out);
    if (sc == S_OK) *type = MAPI_ABCONT;
    return sc;
  }
  sc = OpenMailUser(logon, id, flags, out);
  if (sc == S_OK) *type = MAPI_MAILUSER;
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT CompareEntryIDs(LPABLOGON, ULONG size1, LPENTRYID id1, ULONG size2, LPENTRYID id2, ULONG,
                        ULONG* result) noexcept {
  // The answer is in the result, 1 for the same user and 0 otherwise; the status is S_OK in either
  // case.
  if (result != nullptr) *result = SameMailUser(id1, size1, id2, size2) ? 1 : 0;
  return S_OK;
}

HRESULT Nothing() noexcept { return S_OK; }

// The initializers are positional, so their order must follow the members of BookProviderTable.
// The last three slots succeed without doing anything.
const BookProviderTable kTable = {Deinit,          LogonEntry, LogoffEntry, OpenEntry,
                                  CompareEntryIDs, Nothing,    Nothing,     Nothing};

}  // namespace

const BookProviderTable& ProviderTable() { return kTable; }

BookLibrary& Library() {
  // Built on first use and shared by the whole provider: the open logons, the current modifiable
  // container and the latest container path.
  static BookLibrary library;
  return library;
}

bool IsLogon(LPABLOGON logon) {
  const auto* book = static_cast<const BookLogon*>(logon);
  // Membership is tested before the self pointer is read, so a pointer that is not in the set is
  // not dereferenced.
  return book != nullptr && Library().logons.count(book) != 0 && book->self == book;
}

}  // namespace book

extern "C" HRESULT _BOOKInit(ULONG_PTR, ULONG_PTR, ULONG mapiVersion, ULONG, ULONG, ULONG* providerVersion,
                             const BookProviderTable** table) noexcept {
  // A MAPI older than this provider's interface version is turned away before an output is
  // written.
  if (mapiVersion < SPI_VERSION) return MAPI_E_VERSION;
  if (providerVersion == nullptr || table == nullptr) return MAPI_E_INVALID_PARAMETER;
  *providerVersion = SPI_VERSION;
  *table = &book::ProviderTable();
  return S_OK;
}

// The container file of the latest logon, when the buffer holds it with its terminator.
extern "C" HRESULT _BOOKGetContainerPath(LPSTR buffer, ULONG size) noexcept {
  const std::string& path = book::Library().containerPath;
  // A path of 12 characters needs a size of at least 13, for the terminator. A smaller buffer gets
  // an empty string rather than a cut path.
  if (buffer == nullptr || size <= path.size()) {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return MAPI_E_INVALID_PARAMETER;
  }
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return S_OK;
}
