/*
 * Finds one key's value in a profile's text by a line scan, then cuts out or replaces just that
 * byte range. Both public functions take the range from FindStoredValue, so they agree on the
 * place, and they leave their outputs untouched when the key is missing.
 */
#include "stored_digest.h"

namespace profile_digest {
namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The value of the key [System] Password: from `value_at` (just after the '=') to `value_end` (the end of its
// line, before any CR). False when there is no such key.
bool FindStoredValue(const std::string& profile, size_t& value_at, size_t& value_end) {
  bool in_system = false;
  for (size_t at = 0; at < profile.size();) {
    size_t end = profile.find('\n', at);
    if (end == std::string::npos) end = profile.size();
    size_t text_end = end > at && profile[end - 1] == '\r' ? end - 1 : end;
    std::string line = Trim(profile.substr(at, text_end - at));
    if (!line.empty() && line[0] == '[') {
      size_t close = line.find(']');
      // A header without a closing bracket also ends the section, since in_system then becomes
      // false.
      in_system = close != std::string::npos && Lower(Trim(line.substr(1, close - 1))) == "system";
    } else if (in_system) {
      size_t eq = line.find('=');
      if (eq != std::string::npos && Lower(Trim(line.substr(0, eq))) == "password") {
        // Searched in the raw text because trimming shifts the indexes of `line`; the first '='
        // from `at` is the same one.
        value_at = profile.find('=', at) + 1;
        value_end = text_end;
        return true;
      }
    }
    // After a last line without a line feed this is size() + 1, which ends the loop.
    at = end + 1;
  }
  return false;
}

}  // namespace

bool SplitStoredDigest(const std::string& profile, std::string& stored, std::string& emptied) {
  size_t value_at = 0, value_end = 0;
  if (!FindStoredValue(profile, value_at, value_end)) return false;
  stored = Trim(profile.substr(value_at, value_end - value_at));
  // Blanks around the value go with it, though `stored` is trimmed.
  emptied = profile.substr(0, value_at) + profile.substr(value_end);
  return true;
}

bool WithStoredDigest(const std::string& profile, const std::string& hex, std::string& out) {
  size_t value_at = 0, value_end = 0;
  if (!FindStoredValue(profile, value_at, value_end)) return false;
  out = profile.substr(0, value_at) + hex + profile.substr(value_end);
  return true;
}

}  // namespace profile_digest
