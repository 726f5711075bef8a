/*
 * Turns parsed addresses into recipient groups and finds or creates the address book entries
 * behind them. ResolveEntryIds comes first: it checks or fills the entry identifier of each
 * address, calling MakeAddresseesDetails where one is needed. BuildRecipientGroup then copies the
 * addresses into one chained MAPI buffer. An address that got no identifier still becomes a
 * recipient, with an error value in that property's place.
 */
#include "recipients.h"

#include "rfc822_scanner.h"

#include <cstring>

namespace mime {

namespace {

// Must equal the number of props elements filled in BuildRecipientGroup, as it sizes the array and
// is reported as cValues.
constexpr ULONG kRowProperties = 5;
const char kAddressType[] = "SMTP:";

// Hands out memory chained to root: nothing obtained here is freed singly, it goes when root is
// freed.
class GroupBuffer {
 public:
  GroupBuffer(LPVOID root, const MapiAllocators& allocators) : root_(root), allocators_(allocators) {}
  LPVOID More(size_t size) {
    LPVOID block = nullptr;
    if (allocators_.allocateMore(ULONG(size), root_, &block) != 0) return nullptr;
    return block;
  }
  LPSTR String(const std::string& text) {
    // The extra byte carries the terminating null, so an empty text gives a valid empty string and
    // null means only that memory ran out.
    auto* copy = static_cast<LPSTR>(More(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
  }

 private:
  LPVOID root_;
  const MapiAllocators& allocators_;
};

}  // namespace

LPADRLISTCOMP BuildRecipientGroup(const std::vector<ParsedAddress>& addresses, ULONG recipientType,
                                  const MapiAllocators& allocators, const MimeContext& context) {
  ULONG count = 0;
  // Room is counted for parsed addresses only: three addresses with one failure need two entries.
  // An empty group is still given the size of one.
  for (const ParsedAddress& address : addresses) count += address.parsed ? 1 : 0;
  LPVOID root = nullptr;
  if (allocators.allocateBuffer(ULONG(CbNewADRLISTCOMP(count > 0 ? count : 1)), &root) != 0) {
    context.Error("LOADING: Serious memory allocation error. (GetDisplayNames[LPADRLISTCOMP])");
    return nullptr;
  }
  auto* group = static_cast<LPADRLISTCOMP>(root);
  group->ulRecipType = recipientType;
  // Grows only when an entry is complete, so it may end below the room allocated but never covers
  // a half-filled entry.
  group->cEntries = 0;
  GroupBuffer buffer(root, allocators);
  for (const ParsedAddress& address : addresses) {
    if (!address.parsed) continue;
    auto* props = static_cast<LPSPropValue>(buffer.More(kRowProperties * sizeof(SPropValue)));
    LPSTR name = buffer.String(address.displayName);
    LPSTR type = buffer.String(kAddressType);
    LPSTR email = buffer.String(address.address.value_or(""));
    LPBYTE entryId = nullptr;
    bool hasEntryId = address.entryId && address.resolvable && !address.entryId->empty();
    if (hasEntryId) entryId = static_cast<LPBYTE>(buffer.More(address.entryId->size()));
    // The requests above are checked together. Blocks that did succeed for a skipped address stay
    // chained to the group and are freed with it.
    if (props == nullptr || name == nullptr || type == nullptr || email == nullptr ||
        (hasEntryId && entryId == nullptr)) {
      context.Error("LOADING: Serious memory allocation error. (GetDisplayNames[LPADRLISTCOMP])");
      continue;  // the address concerned is skipped
    }
    std::memset(props, 0, kRowProperties * sizeof(SPropValue));
    props[0].ulPropTag = PR_RECIPIENT_TYPE;
    props[0].Value.ul = recipientType;
    props[1].ulPropTag = PR_DISPLAY_NAME;
    props[1].Value.lpszA = name;
    if (hasEntryId) {
      std::memcpy(entryId, address.entryId->data(), address.entryId->size());
      props[2].ulPropTag = PR_ENTRYID;
      props[2].Value.bin = {ULONG(address.entryId->size()), entryId};
    } else {
      // The property keeps its place with an error type, so each entry has the same five
      // properties in the same order.
      props[2].ulPropTag = CHANGE_PROP_TYPE(PR_ENTRYID, PT_ERROR);
      props[2].Value.err = MAPI_E_NOT_FOUND;
    }
    props[3].ulPropTag = PR_ADDRTYPE;
    props[3].Value.lpszA = type;
    props[4].ulPropTag = PR_EMAIL_ADDRESS;
    props[4].Value.lpszA = email;
    ADRENTRY& entry = group->aEntries[group->cEntries++];
    entry.ulReserved1 = 0;
    entry.cValues = kRowProperties;
    entry.rgPropVals = props;
  }
  return group;
}

std::optional<std::vector<uint8_t>> MakeAddresseesDetails(const std::string& displayName, const std::string& address,
                                                          const AddressBookAccess& access,
                                                          const MapiAllocators& allocators,
                                                          const MimeContext& context) {
  std::string searchName = displayName;
  std::optional<FoundEntry> found = FindAddressBookEntry(access.book, searchName, address, true, allocators, context);
  // An entry already in the book ends the search here, so no duplicate is created for it.
  if (found && !found->entryId.empty()) return found->entryId;
  IABContainer* container = access.container;
  // A missing container is no error: the address just stays without an identifier, and no message
  // is shown.
  if (container == nullptr) return std::nullopt;
  SizedSPropTagArray<1> templateTag = {1, {PR_SAMPLE_USER_ENTRYID}};
  ULONG count = 0;
  LPSPropValue templateValue = nullptr;
  HRESULT result = container->GetProps(templateTag.get(), &count, &templateValue);
  // GetProps can succeed as a call and still report a property it could not deliver, by giving it
  // the type PT_ERROR. The type is therefore tested before the binary value is used.
  if (MapiFailed(result) || templateValue == nullptr || PROP_TYPE(templateValue->ulPropTag) == PT_ERROR) {
    context.Error(
        "LOADING: Could not get sample user entryid from address book container. "
        "(MakeAddresseesDetails)");
    if (templateValue != nullptr) allocators.freeBuffer(templateValue);
    return std::nullopt;
  }
  LPMAPIPROP entry = nullptr;
  result = container->CreateEntry(templateValue->Value.bin.cb,
                                  reinterpret_cast<LPENTRYID>(templateValue->Value.bin.lpb), 1, &entry);
  // Freed only after CreateEntry, because the template identifier passed to it lies inside this
  // buffer.
  allocators.freeBuffer(templateValue);
  if (MapiFailed(result) || entry == nullptr) {
    context.Error(
        "LOADING: Could not create a new address book entry (Read Only Container?) "
        "(MakeAddresseesDetails)");
    return std::nullopt;
  }
  // The property values take pointers to writable text, hence these copies, which have to live
  // until SetProps returns.
  std::string name = displayName, email = address, type = kAddressType;
  SPropValue props[3] = {};
  props[0].ulPropTag = PR_DISPLAY_NAME;
  props[0].Value.lpszA = &name[0];
  props[1].ulPropTag = PR_EMAIL_ADDRESS;
  props[1].Value.lpszA = &email[0];
  props[2].ulPropTag = PR_ADDRTYPE;
  props[2].Value.lpszA = &type[0];
  entry->SetProps(3, props, nullptr);
  // The entry is saved before its identifier is read, since a provider may assign the identifier
  // only on saving. KEEP_OPEN_READONLY leaves the object open for the GetProps call that follows.
  entry->SaveChanges(KEEP_OPEN_READONLY);

  SizedSPropTagArray<1> entryIdTag = {1, {PR_ENTRYID}};
  LPSPropValue entryIdValue = nullptr;
  result = entry->GetProps(entryIdTag.get(), &count, &entryIdValue);
  std::optional<std::vector<uint8_t>> entryId;
  if (MapiFailed(result) || entryIdValue == nullptr || PROP_TYPE(entryIdValue->ulPropTag) != PT_BINARY) {
    context.Error("LOADING: Error reading entry ID from new address book entry. (MakeAddresseesDetails)");
  } else {
    const SBinary& bin = entryIdValue->Value.bin;
    // The bytes are copied out because the buffer they lie in is freed just below.
    entryId.emplace(bin.lpb, bin.lpb + bin.cb);
  }
  if (entryIdValue != nullptr) allocators.freeBuffer(entryIdValue);
  entry->Release();
  return entryId;
}

// Changes the list in place. Addresses that did not parse or are marked as not resolvable are
// passed over, so neither a lookup nor a new entry happens for them.
void ResolveEntryIds(std::vector<ParsedAddress>& addresses, const AddressBookAccess& access,
                     const MapiAllocators& allocators, const MimeContext& context) {
  for (ParsedAddress& address : addresses) {
    if (!address.parsed || !address.resolvable) continue;
    if (address.entryId) {
      std::optional<BookEntryDetails> entry = GetAddressBookEntry(access.book, *address.entryId, allocators, context);
      // Both address and name must agree, ignoring case. If the entry was renamed from "Al" to
      // "Bob" while the field still says "Al", the identifier is dropped and searched for again
      // below. An entry without a name matches only an empty display name.
      bool same = entry && SameTextNoCase(entry->address.c_str(), address.address.value_or("").c_str()) &&
                  SameTextNoCase(entry->displayName.value_or("").c_str(), address.displayName.c_str());
      if (!same) address.entryId.reset();
    }
    // Without address text there is nothing to search for or store, so such an address stays
    // without an identifier.
    if (!address.entryId && address.address && !address.address->empty())
      address.entryId = MakeAddresseesDetails(address.displayName, *address.address, access, allocators, context);
  }
}

}  // namespace mime
