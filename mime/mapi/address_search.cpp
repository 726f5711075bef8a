/*
 * Looks up an address book entry for a name and address, going from the cheapest question to the
 * widest. The address book's own name resolution is tried first; if that gives no fitting entry,
 * the root container's contents table is searched by ambiguous name and then, if the caller wants
 * it, by address. Rows are compared again in MatchRows, so a search result counts only when
 * exactly one match remains. Entries are copied into plain strings and vectors before the MAPI
 * buffers and objects behind them are released.
 */
#include "address_search.h"

#include "rfc822_scanner.h"
#include "row_set.h"

namespace mime {

namespace {

// Drops a leading route: "@relay:box" becomes "box". Text that does not start with "@", or has no
// colon, comes back unchanged.
std::string AfterSourceRoute(const std::string& address) {
  if (address.empty() || address[0] != '@') return address;
  size_t colon = address.find(':');
  return colon == std::string::npos ? address : address.substr(colon + 1);
}

// MAPI puts an error tag in place of a property it could not read, so the tag is compared before
// the union is read. A missing value becomes an empty string.
std::string Text(const SPropValue& value, ULONG tag) {
  return value.ulPropTag == tag && value.Value.lpszA != nullptr ? value.Value.lpszA : "";
}

enum class Matches { kNone, kOne, kSeveral };

struct ContentsMatch {
  Matches matches = Matches::kNone;
  FoundEntry entry;
  std::string displayName;
};

// The rows of the table that fit: a row whose display name differs from a given name is passed over; with
// an address the first row of the same address is the one match.
ContentsMatch MatchRows(LPSRowSet rows, const std::string& name, const std::string& address) {
  ContentsMatch result;
  for (ULONG i = 0; i < rows->cRows; ++i) {
    const SPropValue* props = rows->aRow[i].lpProps;
    // The fixed indexes 0 to 3 below follow the column order set in SearchContents, so a shorter
    // row cannot be read.
    if (rows->aRow[i].cValues < 4) continue;
    std::string rowName = Text(props[0], PR_DISPLAY_NAME);
    if (!name.empty() && !SameTextNoCase(rowName.c_str(), name.c_str())) continue;
    if (!address.empty() && !SameAddress(Text(props[1], PR_EMAIL_ADDRESS), address)) continue;
    // The first fitting row supplies the entry; a second one changes only the verdict to kSeveral.
    if (result.matches == Matches::kNone) {
      result.matches = Matches::kOne;
      result.displayName = rowName;
      result.entry.addressType = Text(props[2], PR_ADDRTYPE);
      if (props[3].ulPropTag == PR_ENTRYID)
        result.entry.entryId.assign(props[3].Value.bin.lpb, props[3].Value.bin.lpb + props[3].Value.bin.cb);
    } else {
      result.matches = Matches::kSeveral;
    }
    // With an address the loop stops at the first fit, so kSeveral can arise only when no address
    // was given.
    if (!address.empty()) break;
  }
  return result;
}

ContentsMatch SearchContents(IABContainer* root, ULONG tag, const std::string& value, const std::string& name,
                             const std::string& address, const MapiAllocators& allocators, const MimeContext& context) {
  ContentsMatch result;
  LPMAPITABLE table = nullptr;
  if (MapiFailed(root->GetContentsTable(0, &table)) || table == nullptr) {
    context.Error("INTERNAL: Getting address book container rows (FindAddressBookEntry)");
    return result;
  }
  // The probe's lpszA is not const, so it points into a local copy, which has to outlive the
  // Restrict and QueryRows calls.
  std::string probeText = value;
  SPropValue probe = {};
  probe.ulPropTag = tag;
  probe.Value.lpszA = &probeText[0];
  SRestriction restriction = {};
  restriction.rt = RES_PROPERTY;
  restriction.res.resProperty = {RELOP_EQ, tag, &probe};
  SizedSPropTagArray<4> columns = {4, {PR_DISPLAY_NAME, PR_EMAIL_ADDRESS, PR_ADDRTYPE, PR_ENTRYID}};
  ULONG count = 0;
  LPSRowSet rows = nullptr;
  // The count is taken before the restriction, so it measures the whole table rather than the
  // matching rows. Each later step runs only if the one before succeeded, and status keeps the
  // first failure.
  HRESULT status = table->GetRowCount(0, &count);
  if (!MapiFailed(status)) status = table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  if (!MapiFailed(status)) status = table->Restrict(&restriction, 0);
  if (!MapiFailed(status)) status = table->SetColumns(columns.get(), 0);
  if (!MapiFailed(status)) status = table->QueryRows(LONG(count), 0, &rows);
  // An empty table is an ordinary "not found" and gives no message; other failures are reported,
  // and both return kNone.
  if (!MapiFailed(status) && rows != nullptr)
    result = MatchRows(rows, name, address);
  else if (status != MAPI_E_TABLE_EMPTY)
    context.Error("INTERNAL: Getting address book container rows (FindAddressBookEntry)");
  FreeRowSet(rows, allocators);
  // A null restriction removes the filter, which refers to local variables of this function.
  table->Restrict(nullptr, 0);
  table->Release();
  return result;
}

// The single-name resolution of the address book; found when it names the entry of the name and address.
std::optional<FoundEntry> ResolveOneName(IAddrBook* book, const std::string& name, const std::string& address,
                                         HRESULT* status, const MapiAllocators& allocators,
                                         const MimeContext& context) {
  std::string nameText = name;
  LPSTR displayName = nullptr, addressType = nullptr;
  ULONG entryIdSize = 0;
  LPENTRYID entryId = nullptr;
  *status = book->ResolveName(0, &nameText[0], 0, &displayName, &entryIdSize, &entryId, &addressType);
  std::optional<FoundEntry> found;
  // Only S_OK counts, not a warning such as an ambiguous name, and the resolved name must equal
  // the requested one apart from case, so a partial match is refused.
  if (*status == S_OK && displayName != nullptr && SameTextNoCase(displayName, name.c_str()) && entryId != nullptr) {
    FoundEntry entry;
    auto* bytes = reinterpret_cast<const uint8_t*>(entryId);
    entry.entryId.assign(bytes, bytes + entryIdSize);
    entry.addressType = addressType != nullptr ? addressType : "";
    bool otherAddress = false;
    if (!address.empty()) {
      std::optional<BookEntryDetails> details = GetAddressBookEntry(book, entry.entryId, allocators, context);
      // The entry is refused only when its address could be read and differs. If the details
      // cannot be read, the match by name stands.
      otherAddress = details && !SameAddress(details->address, address);
    }
    if (!otherAddress) found = std::move(entry);
  }
  // The three results are separate buffers, freed here on success and failure alike; found holds
  // its own copies by now.
  if (displayName != nullptr) allocators.freeBuffer(displayName);
  if (entryId != nullptr) allocators.freeBuffer(entryId);
  if (addressType != nullptr) allocators.freeBuffer(addressType);
  return found;
}

}  // namespace

bool SameAddress(const std::string& first, const std::string& second) {
  if (SameTextNoCase(first.c_str(), second.c_str())) return true;
  return SameTextNoCase(AfterSourceRoute(first).c_str(), AfterSourceRoute(second).c_str());
}

std::optional<FoundEntry> FindAddressBookEntry(IAddrBook* book, std::string& name, const std::string& address,
                                               bool searchByAddress, const MapiAllocators& allocators,
                                               const MimeContext& context) {
  if (book == nullptr) return std::nullopt;
  // The status is kept apart from the result, because an ambiguous name decides below whether the
  // name search is worth making.
  HRESULT resolved = S_OK;
  std::optional<FoundEntry> found = ResolveOneName(book, name, address, &resolved, allocators, context);
  if (found) return found;

  ULONG type = 0;
  LPUNKNOWN opened = nullptr;
  // An entry identifier of size zero opens the root container of the address book.
  if (MapiFailed(book->OpenEntry(0, nullptr, nullptr, 0, &type, &opened)) || opened == nullptr) {
    context.Error("INTERNAL: Getting root address book container. (FindAddressBookEntry)");
    return std::nullopt;
  }
  auto* root = reinterpret_cast<IABContainer*>(opened);
  ContentsMatch match;
  // The name serves both as the PR_ANR probe, which matches loosely, and as the exact filter in
  // MatchRows. A name that was not found at all skips this search.
  if (resolved == MAPI_W_AMBIGUOUS_NAME) match = SearchContents(root, PR_ANR, name, name, address, allocators, context);
  if (match.matches != Matches::kOne && searchByAddress && !address.empty()) {
    // The name filter is empty here, so an entry stored under another display name still fits; the
    // caller's name is then replaced by that one.
    match = SearchContents(root, PR_EMAIL_ADDRESS, address, "", address, allocators, context);
    if (match.matches == Matches::kOne) name = match.displayName;
  }
  root->Release();
  if (match.matches != Matches::kOne) return std::nullopt;
  // This matters for a match from the name search, as the address search has already set the name.
  if (name.empty()) name = match.displayName;
  return std::move(match.entry);
}

std::optional<BookEntryDetails> GetAddressBookEntry(IAddrBook* book, const std::vector<uint8_t>& entryId,
                                                    const MapiAllocators& allocators, const MimeContext& context) {
  if (book == nullptr || entryId.empty()) return std::nullopt;
  // OpenEntry takes a pointer that is not const, hence the copy.
  std::vector<uint8_t> id = entryId;
  ULONG type = 0;
  LPUNKNOWN opened = nullptr;
  if (MapiFailed(
          book->OpenEntry(ULONG(id.size()), reinterpret_cast<LPENTRYID>(id.data()), nullptr, 0, &type, &opened)) ||
      opened == nullptr)
    return std::nullopt;
  auto* entry = reinterpret_cast<IMAPIProp*>(opened);
  std::optional<BookEntryDetails> details;
  if (type == MAPI_DISTLIST)
    context.Error(
        "INTERNAL: Distribution list obtained from address book, treating as mail user "
        "(GetAddressBookEntry)");
  // Any other object type gives no details, and the opened object is still released.
  if (type != MAPI_MAILUSER && type != MAPI_DISTLIST) {
    context.Error("INTERNAL: Unknown entry type obtained from address book. (GetAddressBookEntry)");
    entry->Release();
    return details;
  }
  SizedSPropTagArray<3> tags = {3, {PR_EMAIL_ADDRESS, PR_DISPLAY_NAME, PR_ADDRTYPE}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  // Address and address type are both required, while a missing display name just leaves that
  // field unset.
  if (!MapiFailed(entry->GetProps(tags.get(), &count, &values)) && values != nullptr && count == 3 &&
      values[0].ulPropTag == PR_EMAIL_ADDRESS && values[2].ulPropTag == PR_ADDRTYPE) {
    details.emplace();
    details->address = values[0].Value.lpszA;
    details->addressType = values[2].Value.lpszA;
    if (values[1].ulPropTag == PR_DISPLAY_NAME) details->displayName = values[1].Value.lpszA;
  }
  if (values != nullptr) allocators.freeBuffer(values);
  entry->Release();
  return details;
}

}  // namespace mime
