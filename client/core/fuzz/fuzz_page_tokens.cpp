// Header and footer templates and time formats as the settings file holds them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "page_tokens.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  // The first line feed parts the template from the time format; without one the whole input is
  // the template.
  size_t split = input.find('\n');
  std::string text = input.substr(0, split);
  std::string format = split == std::string::npos ? std::string("%x %X") : input.substr(split + 1);
  PageHeaderTexts header{"&To", "&CC", "&Date", "&Name", "&Subject"};
  // The lowest int makes the longest page number, 11 characters; it is written as a difference
  // because 2147483648 does not fit an int.
  std::string out = ExpandHeaderFooter(text, "&f", -2147483647 - 1, 0, header, format);
  if (FormatPrintTime(1781524800, format).size() > kMaxPrintTimeText) __builtin_trap();
  (void)out;
  return 0;
}
