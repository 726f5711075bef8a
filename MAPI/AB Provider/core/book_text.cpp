/*
 * Tidies blanks and lowers or compares single-byte text by fixed rules, independent of the process
 * locale. Identity checks fold only A to Z, while searches fold the accented capitals too.
 */
#include "book_text.h"

#include "display_name.h"

namespace book {

namespace {

char LowerAZ(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

unsigned char Lower1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  // These capitals lie 0x20 below their small letters, so 0xC9 becomes 0xE9; 0xD7 is the
  // multiplication sign and has no case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

}  // namespace

bool SameIgnoringCase(const char* first, const char* second) {
  for (; *first != '\0' && *second != '\0'; ++first, ++second) {
    if (LowerAZ(*first) != LowerAZ(*second)) return false;
  }
  // One text has ended here, so they are equal only if both have: "ann" and "anna" differ.
  return *first == *second;
}

std::string NormalizeName(const std::string& name) { return NormaliseDisplayName(name); }

std::string NormalizeSpaces(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  // The loop lets no two blanks stand together, so one at most is left to drop.
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string LowerAnsi(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(Lower1252(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace book
