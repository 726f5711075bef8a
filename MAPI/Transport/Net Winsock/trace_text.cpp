#include "trace_text.h"

#include <cctype>

namespace {

const char kMask[] = "********";

bool StartsWithCommand(const std::string& text, const char* command) {
  size_t i = 0;
  for (; command[i]; ++i) {
    if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != command[i]) return false;
  }
  return i < text.size() && text[i] == ' ';
}

// Replaces from `start` up to the line end (CR, LF or the end of the text) by the mask.
std::string MaskFrom(const std::string& text, size_t start) {
  size_t end = text.find_first_of("\r\n", start);
  if (end == std::string::npos) end = text.size();
  if (start >= end) return text;
  return text.substr(0, start) + kMask + text.substr(end);
}

}  // namespace

std::string MaskSecrets(const std::string& text) {
  if (StartsWithCommand(text, "PASS")) return MaskFrom(text, 5);
  if (StartsWithCommand(text, "HELO")) {
    size_t user = text.find_first_not_of(' ', 5);
    if (user == std::string::npos) return text;
    size_t gap = text.find(' ', user);
    if (gap == std::string::npos) return text;
    size_t password = text.find_first_not_of(' ', gap);
    if (password == std::string::npos) return text;
    return MaskFrom(text, password);
  }
  return text;
}
