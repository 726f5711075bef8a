/*
 * Rebuilds the name character by character, writing a blank only once another word follows it.
 */
#include "display_name.h"

std::string NormaliseDisplayName(const std::string& name) {
  std::string out;
  bool pendingBlank = false;
  for (char c : name) {
    if (c == ' ' || c == '\t') {
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out += ' ';
    pendingBlank = false;
    out += c;
  }
  return out;
}
