/*
 * Reads server text by position and gives back an empty optional where a number or a listing line
 * does not fit.
 */
#include "pop3_replies.h"

#include <cctype>

namespace {

std::optional<long> NumberAt(std::string_view text, size_t& position) {
  long value = 0;
  size_t start = position;
  while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position]))) {
    // Checked before the multiplication, so the largest result is 1000000009, which fits a 32-bit
    // long.
    if (value > 100000000) return std::nullopt;
    value = value * 10 + (text[position++] - '0');
  }
  if (position == start) return std::nullopt;
  return value;
}

}  // namespace

bool IsPositive(std::string_view reply) { return reply.substr(0, 3) == "+OK"; }

std::optional<long> ReplyNumber(std::string_view reply) {
  if (!IsPositive(reply) || reply.size() < 5 || reply[3] != ' ') return std::nullopt;
  size_t position = 4;
  return NumberAt(reply, position);
}

std::optional<UidlEntry> ParseUidlLine(std::string_view line) {
  size_t position = 0;
  std::optional<long> number = NumberAt(line, position);
  if (!number || position >= line.size() || line[position] != ' ') return std::nullopt;
  std::string_view uid = line.substr(position + 1);
  if (uid.empty() || uid.size() > 70) return std::nullopt;
  // Blanks and controls are refused, so "3 ab cd" gives nothing and an accepted id needs no
  // escaping in a line of text.
  for (char c : uid)
    if (c < 0x21 || c > 0x7E) return std::nullopt;
  return UidlEntry{*number, std::string(uid)};
}
