/*
 * Splits the entries into exact and prefix matches, ignoring ASCII case, and returns their
 * positions in entry order.
 */
#include "name_resolution.h"

namespace addrbook {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWith(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  return true;
}

bool Same(const std::string& a, const std::string& b) { return a.size() == b.size() && StartsWith(a, b); }

}  // namespace

std::vector<size_t> NameCandidates(const std::string& name, const std::vector<BookEntry>& entries) {
  std::vector<size_t> exact, begins;
  // An empty name would be a prefix of every entry, so it matches none.
  if (name.empty()) return exact;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Only names are tried as prefixes, addresses must match whole. Against "Ann Smith" and "Anna
    // Jones", "Ann" gives both and "ann smith" the first alone.
    if (Same(entries[i].name, name) || Same(entries[i].address, name))
      exact.push_back(i);
    else if (StartsWith(entries[i].name, name))
      begins.push_back(i);
  }
  return exact.empty() ? begins : exact;
}

}  // namespace addrbook
