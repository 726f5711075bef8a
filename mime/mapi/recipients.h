// Addresses of a header field as MAPI values: recipient groups for ModifyRecipients and new entries in the
// user's modifiable address book container.
#pragma once

#include "address_list.h"
#include "mapi_early.h"
#include "mapi_props.h"
#include "mime_context.h"

#include <optional>
#include <vector>

// One group of the recipient list: five properties per parsed address (type, display name, entry
// identifier, address type "SMTP:", e-mail address), all in one MAPI buffer. An address without an entry
// identifier carries PT_ERROR in its place. Null when memory runs out.
LPADRLISTCOMP BuildRecipientGroup(const std::vector<ParsedAddress>& addresses, ULONG recipientType,
                                  const MapiAllocators& allocators, const MimeContext& context);

// Creates an entry for the address in the container (from its new-user template) and gives its entry
// identifier; none, with a message, when the container refuses.
std::optional<std::vector<uint8_t>> MakeAddresseesDetails(const std::string& displayName, const std::string& address,
                                                          IABContainer* container, const MapiAllocators& allocators,
                                                          const MimeContext& context);
