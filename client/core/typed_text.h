// Small rules for text the user types into the client's fields.
#pragma once

#include <string>

// A ',' typed into a recipient field becomes the separator ';': it replaces the selection [start, end)
// (an empty one is the caret), and the caret lands right after it.
struct TypedSeparator {
  std::string text;
  size_t caret = 0;
};
TypedSeparator TypeRecipientSeparator(const std::string& text, size_t start, size_t end);

// The compose options' Default Width field.
enum class WidthVerdict {
  kNotANumber,  // anything but digits
  kTooSmall,    // 24 or less (an empty field counts as 0)
  kAskWide,     // above 70: the user confirms
  kFine,
};
WidthVerdict CheckDefaultWidth(const std::string& text);
