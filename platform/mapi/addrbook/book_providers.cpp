/*
 * Brings the address book libraries of a profile up and down and routes identifiers to them. Logon
 * goes section by section: load the library, call its init entry for a function table, then log on
 * with a support object; only a provider that passes all three steps joins providers_. The support
 * object holds the UIDs by which OpenEntry finds the owner of an identifier. Teardown goes the
 * other way, since a library has to stay loaded while its functions may still be called.
 */
#include "book_providers.h"

#include "mapi_memory.h"

namespace addrbook {

BookProviders::~BookProviders() { LogoffAll(); }

SCODE BookProviders::LogonAll(const std::string& profileFile, ULONG_PTR uiParam, const std::string& directory,
                              mapiproviders::ProviderError& error) {
  for (const std::string& section :
       mapiproviders::ProfileList(profileFile, "AddressBooks", "NumberOfAddressBooks", "AddressBook")) {
    // One refusal undoes the logons already made, and the status returned is the one LogonOne left
    // in error.
    if (!LogonOne(profileFile, uiParam, directory, section, error)) {
      LogoffAll();
      return error.status;
    }
  }
  return S_OK;
}

bool BookProviders::LogonOne(const std::string& profileFile, ULONG_PTR uiParam, const std::string& directory,
                             const std::string& section, mapiproviders::ProviderError& error) {
  auto p = std::make_unique<BookProvider>();
  p->section = section;
  if (!p->library.Load(directory, profileFile, section, "_BOOKInit", error)) return false;
  auto* init = reinterpret_cast<BOOKINIT*>(reinterpret_cast<void*>(p->library.entry()));
  ULONG version = 0;
  SCODE sc = init(0, 0, SPI_VERSION, 0, 0, &version, &p->table);
  // A success status is not enough: the version written back must equal SPI_VERSION and a table
  // must be there. When init succeeded but the version differs, Deinit balances it before p goes.
  if (MapiFailed(sc) || version != SPI_VERSION || !p->table) {
    if (!MapiFailed(sc) && p->table) p->table->Deinit();
    error.Set(MAPI_E_VERSION, "The address book library \"" + p->library.name() +
                                  "\" does not accept the provider interface version 0x00010000 (status " +
                                  mapiproviders::StatusText(sc) + ", version " +
                                  mapiproviders::StatusText(static_cast<SCODE>(version)) + ").");
    return false;
  }
  p->support = new BookSupport;
  std::string path = profileFile;
  sc = p->table->Logon(p->support, uiParam, path.data(), 0, &p->logon);
  // A success without a logon object counts as a refusal too, reported as MAPI_E_LOGON_FAILED.
  if (MapiFailed(sc) || !p->logon) {
    p->table->Deinit();
    p->support->Release();
    error.Set(MapiFailed(sc) ? sc : MAPI_E_LOGON_FAILED, "The address book \"" + section + "\" (" + p->library.name() +
                                                             ") refused the logon (status " +
                                                             mapiproviders::StatusText(sc) + ").");
    return false;
  }
  providers_.push_back(std::move(p));
  return true;
}

void BookProviders::LogoffAll() {
  // Separate passes: every provider is logged off before the first Deinit, and the support objects
  // are released after that. The list ends up empty, so the destructor finds nothing to repeat
  // after a failed LogonAll.
  for (auto& p : providers_) p->table->Logoff(p->logon);
  for (auto& p : providers_) p->table->Deinit();
  for (auto& p : providers_) p->support->Release();
  while (!providers_.empty()) providers_.pop_back();  // the libraries go last, the latest first
}

SCODE BookProviders::OpenEntry(ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type, LPUNKNOWN* out) const {
  for (const auto& p : providers_)
    if (p->support->Owns(id, size)) return p->table->OpenEntry(p->logon, size, id, iid, flags, type, out);
  return MAPI_E_INVALID_ENTRYID;
}

SCODE BookProviders::OpenRoot(const BookProvider& provider, LPABCONT* out) {
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  SCODE sc = provider.table->OpenEntry(provider.logon, 0, nullptr, nullptr, MAPI_MODIFY, &type, &object);
  if (MapiFailed(sc)) return sc;
  if (type != MAPI_ABCONT) {
    object->Release();
    return MAPI_E_INVALID_OBJECT;
  }
  *out = static_cast<LPABCONT>(object);
  return S_OK;
}

SCODE ReadRows(LPMAPITABLE table, const std::vector<uint32_t>& columns, std::vector<mapicom::PropBag>& rows) {
  LPSPropTagArray tags = nullptr;
  SCODE sc = mapicom::ToTagArray(columns, &tags);
  if (sc != S_OK) return sc;
  sc = table->SetColumns(tags, 0);
  mapicom::Free(tags);
  if (MapiFailed(sc)) return sc;
  ULONG count = 0;
  sc = table->GetRowCount(0, &count);
  // An empty table is a success that adds no rows.
  if (MapiFailed(sc) || count == 0) return MapiFailed(sc) ? sc : S_OK;
  // QueryRows reads from the current position, so the table is rewound for count rows to cover it
  // from the start.
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  LPSRowSet set = nullptr;
  sc = table->QueryRows(static_cast<LONG>(count), 0, &set);
  if (MapiFailed(sc) || !set) return MapiFailed(sc) ? sc : MAPI_E_CALL_FAILED;
  for (ULONG r = 0; r < set->cRows; ++r) {
    mapicom::PropBag bag;
    for (ULONG v = 0; v < set->aRow[r].cValues; ++v) {
      mapicom::Prop p;
      // A value that ToProp cannot convert is left out, so a bag may hold fewer properties than
      // there are columns.
      if (mapicom::ToProp(set->aRow[r].lpProps[v], p) == S_OK) bag.Set(std::move(p));
    }
    rows.push_back(std::move(bag));
  }
  mapicom::FreeRowSet(set);
  return S_OK;
}

}  // namespace addrbook
