// An address book provider for the tests: its entries come from the key `Entries` of its profile section
// ("name|address;name|address"). Like the suite's provider, its root (opened without an identifier) takes
// new entries, while the container its hierarchy row names is read-only and has no entry slots at all.
// Its Setup, as the profile applet calls it, notes who called it and from which current directory.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "com_object.h"
#include "mapi_memory.h"
#include "mapi_spi.h"
#include "table_object.h"

#ifndef TESTBOOK_VERSION
// A build can define another value to report a different provider version; the check in _BOOKInit
// compares with SPI_VERSION regardless.
#define TESTBOOK_VERSION SPI_VERSION
#endif

namespace {

using mapicom::Prop;
using mapicom::PropBag;

// Marks identifiers as this provider's: EntryId writes it, ParseId checks it, and Logon registers
// it with the support object.
const MAPIUID kUid = {{'T', 'E', 'S', 'T', 'B', 'O', 'O', 'K', 1, 2, 3, 4, 5, 6, 7, 8}};
constexpr ULONG kDisplayType = 0x39000003;

struct Entry {
  std::string name, address;
};

// There is one book for the whole module. Logon refills it and returns its address as the logon
// object, but the other entry points ignore that argument and read g_book directly.
struct Book {
  IABSupport* support = nullptr;
  std::vector<Entry> entries;
} g_book;

// The layout is 4 zero bytes, the 16 bytes of kUid, then type and index as 4 raw bytes each, 28 in
// all. ParseId depends on these offsets.
std::string EntryId(ULONG type, ULONG index) {
  std::string id(4, '\0');
  id.append(reinterpret_cast<const char*>(kUid.ab), sizeof kUid.ab);
  id.append(reinterpret_cast<const char*>(&type), 4);
  id.append(reinterpret_cast<const char*>(&index), 4);
  return id;
}

bool ParseId(const void* bytes, ULONG size, ULONG& type, ULONG& index) {
  // The size is tested first so that the comparison stays within the caller's bytes.
  if (size != 28 || std::memcmp(static_cast<const BYTE*>(bytes) + 4, kUid.ab, 16) != 0) return false;
  // Copied rather than read through a cast, as the identifier may not be aligned. The index is not
  // checked against the book here; OpenEntry does that.
  std::memcpy(&type, static_cast<const BYTE*>(bytes) + 20, 4);
  std::memcpy(&index, static_cast<const BYTE*>(bytes) + 24, 4);
  return true;
}

// The index must be below the number of entries; callers see to that.
PropBag UserProps(ULONG index) {
  PropBag p;
  p.Set(Prop::Binary(PR_ENTRYID, EntryId(MAPI_MAILUSER, index)));
  p.Set(Prop::Text(PR_DISPLAY_NAME, g_book.entries[index].name));
  p.Set(Prop::Text(PR_EMAIL_ADDRESS, g_book.entries[index].address));
  p.Set(Prop::Text(PR_ADDRTYPE, "SMTP:"));
  p.Set(Prop::Number(PR_OBJECT_TYPE, MAPI_MAILUSER));
  p.Set(Prop::Number(kDisplayType, 0));
  return p;
}

// Declared ahead because Container::OpenEntry forwards to it.
HRESULT OpenEntry(LPABLOGON, ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type, LPUNKNOWN* out);

// A new mail user: its properties reach the book at SaveChanges.
class NewUser : public mapicom::PropObject<IMAPIProp> {
 protected:
  SCODE Current(PropBag& out) override {
    out = props_;
    return S_OK;
  }
  // Values gather in this object only, and Current shows them before they are saved.
  SCODE Write(const std::vector<Prop>& props) override {
    for (const Prop& p : props) props_.Set(p);
    return S_OK;
  }
  SCODE Save(ULONG) override {
    g_book.entries.push_back({props_.Text(PR_DISPLAY_NAME), props_.Text(PR_EMAIL_ADDRESS)});
    // The new entry is the last one, so with two entries already in the book it gets index 2.
    // Callers can then read its identifier from this object.
    props_.Set(Prop::Binary(PR_ENTRYID, EntryId(MAPI_MAILUSER, static_cast<ULONG>(g_book.entries.size() - 1))));
    return S_OK;
  }

 private:
  PropBag props_;
};

// The interface is a parameter so that the root (IABContainer) and the read-only container
// (IMAPIContainer) share the same tables and properties.
template <class Interface>
class Container : public mapicom::PropObject<Interface> {
 public:
  HRESULT STDMETHODCALLTYPE GetContentsTable(ULONG, LPMAPITABLE* out) override {
    std::vector<mapistore::TableRow> rows;
    // Row keys start at 1 while identifiers carry the index from 0. The rows are copies, so a user
    // saved later appears only in a table opened after that.
    for (ULONG i = 0; i < g_book.entries.size(); ++i) rows.push_back({i + 1, 0, UserProps(i)});
    *out = new mapicom::TableObject({PR_ENTRYID, PR_DISPLAY_NAME, PR_EMAIL_ADDRESS}, std::move(rows));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetHierarchyTable(ULONG, LPMAPITABLE* out) override {
    PropBag row;
    row.Set(Prop::Text(PR_DISPLAY_NAME, "Test Book"));
    row.Set(Prop::Number(PR_CONTAINER_FLAGS, 1));
    // OpenEntry gives the read-only container for this identifier; the root is reached only
    // without one.
    row.Set(Prop::Binary(PR_ENTRYID, EntryId(MAPI_ABCONT, 0)));
    row.Set(Prop::Number(PR_DEPTH, 0));
    *out = new mapicom::TableObject({PR_DISPLAY_NAME, PR_CONTAINER_FLAGS, PR_ENTRYID, PR_DEPTH}, {{1, 0, row}});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OpenEntry(ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type,
                                      LPUNKNOWN* out) override {
    // The qualifier is needed, since the member hides the function of the same name. The logon
    // object can be null because that function ignores it.
    return ::OpenEntry(nullptr, size, id, iid, flags, type, out);
  }

 protected:
  SCODE Current(PropBag& out) override {
    out.Set(Prop::Text(PR_DISPLAY_NAME, "Test Root"));
    out.Set(Prop::Number(PR_OBJECT_TYPE, MAPI_ABCONT));
    return S_OK;
  }
};

class RootContainer : public Container<IABContainer> {
 public:
  HRESULT STDMETHODCALLTYPE CreateEntry(ULONG, LPENTRYID, ULONG, LPMAPIPROP* out) override {
    *out = new NewUser;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DeleteEntries(LPENTRYLIST, ULONG, ULONG*, ULONG**, SCODE**) override {
    return MAPI_E_NO_SUPPORT;
  }
};

HRESULT Deinit() { return S_OK; }

HRESULT Logon(IABSupport* support, ULONG_PTR, LPSTR profile, ULONG, LPABLOGON* out) {
  // The session's memory routines go to mapicom before this module creates any of its objects.
  mapicom::Allocator memory{};
  support->GetMemAllocRoutines(&memory.allocate, &memory.more, &memory.free, nullptr);
  mapicom::UseAllocator(memory);
  SCODE sc = support->SetProviderUID(const_cast<LPMAPIUID>(&kUid), 0);
  if (sc != S_OK) return sc;
  char section[80] = {}, text[1024] = {};
  // The section is found in two steps: the profile's AddressBooks section names it, then its
  // Entries are read. The API cuts a value that does not fit the buffer, so at most 1023
  // characters of entries count.
  GetPrivateProfileStringA("AddressBooks", "AddressBook1", "", section, sizeof section, profile);
  GetPrivateProfileStringA(section, "Entries", "", text, sizeof text, profile);
  g_book = Book{support, {}};
  std::string all = text;
  // For "a|x;b|y" the first item ends at 3 and the next starts at 4; the last ends at the string's
  // size, which puts start past it and stops the loop. Items without a bar are skipped.
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find(';', start);
    if (end == std::string::npos) end = all.size();
    std::string item = all.substr(start, end - start);
    size_t bar = item.find('|');
    if (bar != std::string::npos) g_book.entries.push_back({item.substr(0, bar), item.substr(bar + 1)});
    start = end + 1;
  }
  *out = &g_book;
  return S_OK;
}

HRESULT Logoff(LPABLOGON) { return S_OK; }

HRESULT OpenEntry(LPABLOGON, ULONG size, LPENTRYID id, LPCIID iid, ULONG, ULONG* type, LPUNKNOWN* out) {
  if (iid) return MAPI_E_INTERFACE_NOT_SUPPORTED;
  if (!id) {
    *type = MAPI_ABCONT;
    *out = new RootContainer;
    return S_OK;
  }
  ULONG kind = 0, index = 0;
  // An identifier of another provider or of the wrong size is invalid, while a well-formed one
  // whose index the book does not have is reported as not found.
  if (!ParseId(id, size, kind, index)) return MAPI_E_INVALID_ENTRYID;
  if (kind == MAPI_ABCONT) {
    *type = MAPI_ABCONT;
    *out = new Container<IMAPIContainer>;
    return S_OK;
  }
  if (kind != MAPI_MAILUSER || index >= g_book.entries.size()) return MAPI_E_NOT_FOUND;
  *type = MAPI_MAILUSER;
  *out = new mapicom::FixedPropObject(UserProps(index));
  return S_OK;
}

// Identifiers are equal only byte for byte; comparing the sizes first keeps memcmp within both.
HRESULT CompareEntryIDs(LPABLOGON, ULONG size1, LPENTRYID id1, ULONG size2, LPENTRYID id2, ULONG, ULONG* result) {
  *result = size1 == size2 && std::memcmp(id1, id2, size1) == 0;
  return S_OK;
}

HRESULT Nothing() { return S_OK; }

const BookProviderTable kTable = {Deinit, Logon, Logoff, OpenEntry, CompareEntryIDs, Nothing, Nothing, Nothing};

}  // namespace

extern "C" HRESULT _BOOKInit(ULONG_PTR, ULONG_PTR, ULONG version, ULONG, ULONG, ULONG* providerVersion,
                             const BookProviderTable** table) {
  *providerVersion = TESTBOOK_VERSION;
  *table = &kTable;
  // Callers with a newer version are accepted. Both outputs are filled even when the version is
  // refused.
  return version < SPI_VERSION ? MAPI_E_VERSION : S_OK;
}

// Writes `SetUpBy` (the user) and `SetUpIn` (the current directory) into its section; its result is the
// section's `SetupResult` (default 1).
extern "C" BOOL WINAPI Setup(const char* user, const char* section, const char* profile, void* parent) {
  char current[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof current, current);
  WritePrivateProfileStringA(section, "SetUpBy", user, profile);
  WritePrivateProfileStringA(section, "SetUpIn", current, profile);
  // A call with only the file name makes Windows flush its cached copy of the profile, so that
  // other readers see the new values.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, profile);
  return static_cast<BOOL>(GetPrivateProfileIntA(section, "SetupResult", 1, profile));
}
