#include "session.h"

#include <windows.h>

#include <map>

#include "boundary.h"
#include "address_book.h"
#include "mapi_memory.h"
#include "proc_address.h"
#include "profile_files.h"
#include "provider_library.h"
#include "store_provider.h"
#include "table_object.h"

namespace mapidll {
namespace {

// Provider libraries stay loaded for the process: their objects may outlive any one session.
SCODE ProviderOpen(const std::string& program_directory, const std::string& dll, mapicom::LPSTOREPROVIDEROPEN& open) {
  if (!mapiproviders::IsBareFileName(dll)) return MAPI_E_INVALID_PARAMETER;  // from the program folder only
  static std::map<std::string, HMODULE> loaded;
  HMODULE& module = loaded[dll];
  if (!module) module = LoadLibraryA((program_directory + dll).c_str());
  if (!module) return MAPI_E_NOT_FOUND;
  open = mapiwin::ProcAddress<mapicom::LPSTOREPROVIDEROPEN>(module, "StoreProviderOpen");
  return open ? S_OK : MAPI_E_NO_SUPPORT;
}

}  // namespace

// One row a message store of the profile, the default store first.
HRESULT STDMETHODCALLTYPE SessionObject::GetMsgStoresTable(ULONG, LPMAPITABLE* table) try {
  if (!table) return MAPI_E_INVALID_PARAMETER;
  if (logged_off_) return MAPI_E_CALL_FAILED;
  std::string chosen = mapiwin::DefaultStoreSection(profile_path_);
  std::vector<mapistore::TableRow> rows;
  uint64_t order = 1;
  for (const std::string& section : mapiwin::MessageStoreSections(profile_path_)) {
    if (section.size() > mapicom::kMaxSectionName) continue;
    mapistore::TableRow row;
    row.key = section == chosen ? 0 : order++;
    std::string id = mapicom::StoreTableEntryId(section);
    row.props.Set(mapistore::Prop::Text(
        PR_STORE_DISPLAY_NAME,
        mapiwin::ReadProfileString(profile_path_, section.c_str(), "DisplayName", section.c_str())));
    row.props.Set(mapistore::Prop::Number(PR_DEFAULT_STORE, section == chosen));
    row.props.Set(mapistore::Prop::Binary(PR_STORE_TABLE_ENTRYID, id));
    row.props.Set(mapistore::Prop::Binary(PR_ENTRYID, id));
    rows.push_back(std::move(row));
  }
  *table = new mapicom::TableObject({PR_STORE_DISPLAY_NAME, PR_DEFAULT_STORE, PR_STORE_TABLE_ENTRYID, PR_ENTRYID},
                                    std::move(rows));
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE SessionObject::OpenMsgStore(ULONG_PTR, ULONG, ULONG cb, LPENTRYID id, LPCIID, ULONG flags,
                                                      LPMDB* store) try {
  if (!store) return MAPI_E_INVALID_PARAMETER;
  *store = nullptr;
  if (logged_off_) return MAPI_E_CALL_FAILED;
  std::string section;
  if (!mapicom::SectionOfStoreTableEntryId(id, cb, section)) return MAPI_E_INVALID_ENTRYID;
  return OpenStoreOfSection(section, flags, store);
} catch (...) {
  return boundary::FailureStatus();
}

SCODE SessionObject::OpenStoreOfSection(const std::string& section, ULONG flags, LPMDB* store) {
  std::string dll = mapiwin::ReadProfileString(profile_path_, section.c_str(), "DLLName", "");
  if (dll.empty()) return MAPI_E_NOT_FOUND;
  mapicom::LPSTOREPROVIDEROPEN open;
  SCODE sc = ProviderOpen(program_directory_, dll, open);
  if (sc != S_OK) return sc;
  std::string name = mapiwin::ReadProfileString(profile_path_, section.c_str(), "DisplayName", section.c_str());
  const mapicom::Allocator& memory = mapicom::Memory();
  return open(memory.allocate, memory.more, memory.free, profile_path_.c_str(), section.c_str(), name.c_str(), flags,
              spooler_ ? spooler_->poll() : nullptr, store);
}

SCODE SessionObject::StartSpooler(ULONG_PTR ui, ULONG logon_flags, const std::string& user,
                                  mapiproviders::ProviderError& error) {
  if (mapiproviders::ProfileList(profile_path_, "Transports", "NumberOfTransports", "Transport").empty()) return S_OK;
  std::string section = mapiwin::DefaultStoreSection(profile_path_);
  LPMDB store = nullptr;
  SCODE sc = section.empty() ? MAPI_E_NOT_FOUND : OpenStoreOfSection(section, MDB_WRITE, &store);
  if (MapiFailed(sc)) {
    error.Set(sc, "The default message store of the profile cannot be opened for its transports (status " +
                      mapiproviders::StatusText(sc) + ").");
    return sc;
  }
  spoolerhost::TransportLogonInfo info;
  info.profileFile = profile_path_;
  info.profileName = user;
  info.uiParam = ui;
  info.noDialog = !(logon_flags & MAPI_LOGON_UI);
  info.openAddressBook = [this](LPADRBOOK* out) { return OpenAddressBook(0, nullptr, 0, out); };
  spooler_ = LogonSpooler::Start(store, info, error);
  store->Release();
  return spooler_ ? S_OK : error.status;
}

// The address book over the profile's address book providers (addrbook/), logged on once per session.
HRESULT STDMETHODCALLTYPE SessionObject::OpenAddressBook(ULONG_PTR ui, LPCIID iid, ULONG, LPADRBOOK* book) try {
  if (!book) return MAPI_E_INVALID_PARAMETER;
  *book = nullptr;
  if (logged_off_) return MAPI_E_CALL_FAILED;
  if (iid) return MAPI_E_INTERFACE_NOT_SUPPORTED;
  if (!book_) {
    addrbook::AddressBook* opened = nullptr;
    mapiproviders::ProviderError error;
    SCODE sc = addrbook::AddressBook::Open(profile_path_, ui, program_directory_, &opened, error);
    if (MapiFailed(sc)) return sc;
    book_ = opened;
  }
  book_->AddRef();
  *book = book_;
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE SessionObject::OpenProfileSection(LPMAPIUID uid, LPCIID, ULONG, LPPROFSECT* section) try {
  if (!section) return MAPI_E_INVALID_PARAMETER;
  *section = nullptr;
  if (uid) return MAPI_E_NOT_FOUND;
  if (GetFileAttributesA(profile_path_.c_str()) == INVALID_FILE_ATTRIBUTES) return MAPI_E_NOT_FOUND;
  mapicom::PropBag props;
  props.Set(mapistore::Prop::Text(PR_PROFILE_FILE_PATH, profile_path_));
  props.Set(mapistore::Prop::Text(PR_PROFILE_SECTION_NAME, "System"));
  *section = new mapicom::FixedPropObject(props);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

// The transports go first (a running call is cancelled and has returned), then the address book they may
// use. A logoff from inside a transport's yield keeps the session alive until then.
HRESULT STDMETHODCALLTYPE SessionObject::Logoff(ULONG_PTR, ULONG, ULONG) try {
  if (logged_off_) return S_OK;
  logged_off_ = true;
  if (!spooler_) {
    CloseAddressBook();
    return S_OK;
  }
  AddRef();
  spooler_->Logoff([this] {
    spooler_.reset();
    CloseAddressBook();
    Release();
  });
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

ULONG STDMETHODCALLTYPE SessionObject::Release() {
  if (references() == 1 && !logged_off_) Logoff(0, 0, 0);
  return ComObject::Release();
}

void SessionObject::CloseAddressBook() {
  if (book_) book_->Release();
  book_ = nullptr;
}

}  // namespace mapidll
