// Content-Type fields: the MIME type and the compacted parameter list, and lookups in such a list.
#pragma once

#include <optional>
#include <string>

namespace mime {

class MimeContext;

struct MimeTypeDetails {
  std::optional<std::string> type;  // type "/" subtype as written; none when missing or invalid
  std::string parameters;           // attribute=value items, each followed by ";"
};

// Reads a Content-Type field body. False when the parameter list had to be cut (the items before the
// fault are kept); problems are reported as non-conformity warnings.
bool GetMIMETypeDetails(const char* body, MimeTypeDetails* details, const MimeContext& reporter);

// The value of the item whose attribute is key (with or without its "="), without quotes and with backslash
// escapes resolved; none when the list has no such item. *quoted tells whether the value stood in quotes.
std::optional<std::string> GetMIMEParameter(const std::string& list, const std::string& key, bool* quoted = nullptr);

}  // namespace mime
