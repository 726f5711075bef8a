#include "address_book.h"

#include <cstring>

#include "boundary.h"
#include "book_containers.h"
#include "book_directory.h"
#include "mapi_memory.h"
#include "name_resolution.h"
#include "name_picker.h"

namespace addrbook {

namespace {

constexpr ULONG kResolveMayAsk = 0x00000008;

SCODE CopyText(const std::string& text, LPSTR* out) {
  SCODE sc = mapicom::Allocate(text.size() + 1, reinterpret_cast<void**>(out));
  if (sc == S_OK) std::memcpy(*out, text.c_str(), text.size() + 1);
  return sc;
}

}  // namespace

AddressBook::AddressBook(std::unique_ptr<BookProviders> providers) : providers_(std::move(providers)) {}

SCODE AddressBook::Open(const std::string& profileFile, ULONG_PTR uiParam, const std::string& directory,
                        AddressBook** out, mapiproviders::ProviderError& error) {
  *out = nullptr;
  auto providers = std::make_unique<BookProviders>();
  SCODE sc = providers->LogonAll(profileFile, uiParam,
                                 directory.empty() ? mapiproviders::ProgramDirectory() : directory, error);
  if (MapiFailed(sc)) return sc;
  *out = new AddressBook(std::move(providers));
  return S_OK;
}

SCODE AddressBook::Current(mapicom::PropBag& out) {
  out.Set(mapicom::Prop::Number(PR_OBJECT_TYPE, MAPI_ADDRBOOK));
  return S_OK;
}

HRESULT AddressBook::OpenEntry(ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type, LPUNKNOWN* out) try {
  if (!type || !out) return MAPI_E_INVALID_PARAMETER;
  *out = nullptr;
  if (size == 0 || !id) {
    if (iid) return MAPI_E_INTERFACE_NOT_SUPPORTED;
    *type = MAPI_ABCONT;
    *out = new RootContainer(this);
    return S_OK;
  }
  for (const auto& p : providers_->all()) {
    if (!p->support->Owns(id, size)) continue;
    SCODE sc = p->table->OpenEntry(p->logon, size, id, iid, flags, type, out);
    if (!MapiFailed(sc) && *type == MAPI_ABCONT)
      *out = new HostedContainer(this, p.get(), static_cast<IMAPIContainer*>(*out));
    return sc;
  }
  return MAPI_E_INVALID_ENTRYID;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT AddressBook::ResolveName(ULONG_PTR uiParam, LPSTR name, ULONG flags, LPSTR* displayName, ULONG* entryIdSize,
                                 LPENTRYID* entryId, LPSTR* addrType) try {
  if (!name || !displayName || !entryIdSize || !entryId || !addrType) return MAPI_E_INVALID_PARAMETER;
  *displayName = nullptr;
  *entryIdSize = 0;
  *entryId = nullptr;
  *addrType = nullptr;
  std::vector<mapicom::PropBag> rows;
  SCODE sc = GatherEntries(*providers_, rows);
  if (MapiFailed(sc)) return sc;
  std::vector<BookEntry> entries;
  for (const mapicom::PropBag& row : rows) entries.push_back({row.Text(PR_DISPLAY_NAME), row.Text(PR_EMAIL_ADDRESS)});
  std::vector<size_t> candidates = NameCandidates(name, entries);
  if (candidates.empty()) return MAPI_E_NOT_FOUND;
  size_t chosen = candidates.front();
  if (candidates.size() > 1) {
    if (!(flags & kResolveMayAsk)) return MAPI_W_AMBIGUOUS_NAME;
    std::vector<BookEntry> choices;
    for (size_t i : candidates) choices.push_back(entries[i]);
    int picked = PickName(reinterpret_cast<HWND>(uiParam), name, choices);
    if (picked < 0) return MAPI_W_AMBIGUOUS_NAME;
    chosen = candidates[static_cast<size_t>(picked)];
  }
  const mapicom::PropBag& row = rows[chosen];
  std::string id = row.Text(PR_ENTRYID);
  sc = CopyText(row.Text(PR_DISPLAY_NAME), displayName);
  if (sc == S_OK) sc = CopyText(row.Text(PR_ADDRTYPE), addrType);
  if (sc == S_OK) sc = mapicom::ToEntryIdBuffer(id, entryIdSize, entryId);
  if (sc != S_OK) {
    mapicom::Free(*displayName);
    mapicom::Free(*addrType);
    *displayName = *addrType = nullptr;
    *entryIdSize = 0;
    *entryId = nullptr;
  }
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT AddressBook::Address(ULONG_PTR* uiParam, ULONG, ULONG, LPADRLIST* list) try {
  if (!list) return MAPI_E_INVALID_PARAMETER;
  std::vector<mapicom::PropBag> rows;
  SCODE sc = GatherEntries(*providers_, rows);
  if (MapiFailed(sc)) return sc;
  return EditRecipients(uiParam ? reinterpret_cast<HWND>(*uiParam) : nullptr, rows, list);
} catch (...) {
  return boundary::FailureStatus();
}

}  // namespace addrbook
