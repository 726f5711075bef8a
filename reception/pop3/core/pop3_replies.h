// The parts of POP3 replies the client reads: the status, the number behind "+OK ", a line of a UIDL listing.
#pragma once
#include <optional>
#include <string>
#include <string_view>

bool IsPositive(std::string_view reply);

// The decimal number that starts right behind "+OK "; nothing when there is none.
std::optional<long> ReplyNumber(std::string_view reply);

struct UidlEntry {
  long number;
  std::string uid;
};
// "n uid" of a UIDL listing; nothing for a malformed line.
std::optional<UidlEntry> ParseUidlLine(std::string_view line);
