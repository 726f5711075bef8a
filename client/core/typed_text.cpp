/*
 * Rewrites or judges typed text without touching the field itself, leaving the caller to apply the
 * result.
 */
#include "typed_text.h"

#include <algorithm>

TypedSeparator TypeRecipientSeparator(const std::string& text, size_t start, size_t end) {
  // A selection made backwards is accepted, and offsets past the text are pulled to its end.
  if (start > end) std::swap(start, end);
  start = std::min(start, text.size());
  end = std::min(end, text.size());
  return {text.substr(0, start) + ";" + text.substr(end), start + 1};
}

WidthVerdict CheckDefaultWidth(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return WidthVerdict::kNotANumber;
    value = value * 10 + (c - '0');
    // Capping at each digit keeps long input from overflowing int; 100000 is still above 70, so
    // the verdict stays the same.
    if (value > 100000) value = 100000;
  }
  if (value <= 24) return WidthVerdict::kTooSmall;
  if (value > 70) return WidthVerdict::kAskWide;
  return WidthVerdict::kFine;
}
