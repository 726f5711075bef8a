#include "smtp_address.h"

std::optional<std::string> SmtpPath(const std::string& address) {
  size_t first = address.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  size_t last = address.find_last_not_of(" \t");
  std::string bare = address.substr(first, last - first + 1);
  if (bare.size() >= 2 && bare.front() == '<' && bare.back() == '>') bare = bare.substr(1, bare.size() - 2);
  if (bare.empty() || bare.size() > 254) return std::nullopt;
  for (unsigned char c : bare)
    if (c <= 0x20 || c == 0x7F || c == '<' || c == '>') return std::nullopt;
  return "<" + bare + ">";
}
