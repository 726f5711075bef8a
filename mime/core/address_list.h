// RFC 822 address lists (From, To, Cc, Reply-To and the like) and message identifiers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mime {

class MimeContext;

struct ParsedAddress {
  bool parsed = false;  // false: rawText holds the text that failed
  std::string rawText;
  std::string displayName;                      // encoded words decoded, ";" removed
  std::optional<std::string> address;           // none for "<>"
  std::optional<std::vector<uint8_t>> entryId;  // from "[n:hex]" outside receive mode
  bool inGroup = false;
  bool more = false;  // a comma followed
  bool nameIsAddress = false;
  bool resolvable = true;  // cleared by "<>" and "[]"
};

bool ParseDomain(const char*& p, std::string* out);
bool ParseAddrSpec(const char*& p, std::string* out);

// Parses one address of a list at p and moves p after it and its comma. inGroup carries the group state
// from one address of the list to the next. False when the list holds nothing more.
bool GetInternetNameEmail(const char*& p, bool& inGroup, ParsedAddress* address, const MimeContext& context);

// Every address of a field body, in order; the ones that failed are reported and kept with their raw text.
std::vector<ParsedAddress> ParseAddressList(const char* text, const MimeContext& context);

// The display names of the parsed addresses (and the raw texts of the failed ones when asked), joined by "; ".
std::string JoinDisplayNames(const std::vector<ParsedAddress>& addresses, bool withFailed);

// The bytes of a message identifier: those that a "MAPI.Id." identifier carries, else "SMTP:" and the
// identifier's addr-spec. None when the field holds no "<" addr-spec ">".
std::optional<std::vector<uint8_t>> MessageIdBytes(const char* text);

}  // namespace mime
