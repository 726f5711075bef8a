// Addresses of a header field as MAPI values: recipient groups for ModifyRecipients and new entries in the
// user's modifiable address book container.
#pragma once

#include "address_list.h"
#include "address_search.h"
#include "mapi_early.h"
#include "mapi_props.h"
#include "mime_context.h"

#include <optional>
#include <vector>

namespace mime {

// One group of the recipient list: five properties per parsed address (type, display name, entry
// identifier, address type "SMTP:", e-mail address), all in one MAPI buffer. An address without an entry
// identifier carries PT_ERROR in its place. Null when memory runs out.
LPADRLISTCOMP BuildRecipientGroup(const std::vector<ParsedAddress>& addresses, ULONG recipientType,
                                  const MapiAllocators& allocators, const MimeContext& context);

// The address book and its container that takes new entries; either may be missing.
struct AddressBookAccess {
  IAddrBook* book = nullptr;
  IABContainer* container = nullptr;
};

// The entry identifier of the address: the entry found in the book, else a new entry in the container (from
// its new-user template); none, with a message, when the container refuses.
std::optional<std::vector<uint8_t>> MakeAddresseesDetails(const std::string& displayName, const std::string& address,
                                                          const AddressBookAccess& access,
                                                          const MapiAllocators& allocators, const MimeContext& context);

// Gives every parsed address its entry identifier: a given one only while its entry still has the address's
// name and address, else the one of MakeAddresseesDetails.
void ResolveEntryIds(std::vector<ParsedAddress>& addresses, const AddressBookAccess& access,
                     const MapiAllocators& allocators, const MimeContext& context);

}  // namespace mime
