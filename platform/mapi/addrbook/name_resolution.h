// Which entries of the address book a typed name stands for.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace addrbook {

struct BookEntry {
  std::string name;     // PR_DISPLAY_NAME
  std::string address;  // PR_EMAIL_ADDRESS
};

// Entries whose display name or address equals the name, ignoring the case of ASCII letters; when there is
// none, those whose display name begins with it. More than one is an ambiguous name.
std::vector<size_t> NameCandidates(const std::string& name, const std::vector<BookEntry>& entries);

}  // namespace addrbook
