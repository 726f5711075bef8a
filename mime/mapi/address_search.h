// Finding the address book entry that an Internet address names.
#pragma once

#include "mapi_early.h"
#include "mapi_props.h"
#include "mime_context.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mime {

struct FoundEntry {
  std::vector<uint8_t> entryId;
  std::string addressType;
};

struct BookEntryDetails {
  std::string address;
  std::string addressType;
  std::optional<std::string> displayName;
};

// Equal without regard to case, or equal once a leading source route ("@relay:") is dropped.
bool SameAddress(const std::string& first, const std::string& second);

// The entry for the name (and address, when not empty). Several entries that fit count as none, so that
// the caller still builds its recipient from the address. name: replaced by the entry's display name when
// the entry was found by its address.
std::optional<FoundEntry> FindAddressBookEntry(IAddrBook* book, std::string& name, const std::string& address,
                                               bool searchByAddress, const MapiAllocators& allocators,
                                               const MimeContext& context);

// The address, address type and display name of the entry; none when the entry cannot be read or is no mail
// user (a distribution list is read as one, with a message).
std::optional<BookEntryDetails> GetAddressBookEntry(IAddrBook* book, const std::vector<uint8_t>& entryId,
                                                    const MapiAllocators& allocators, const MimeContext& context);

}  // namespace mime
