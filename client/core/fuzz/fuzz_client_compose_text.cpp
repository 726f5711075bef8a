// Recipient fields and form header lines as a user or a stored file gives them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "compose_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string cleaned = text;
  NormalizeAddressText(cleaned);
  if (cleaned.find("  ") != std::string::npos) __builtin_trap();
  for (const std::string& name : RecipientNames(cleaned))
    if (name.find(';') != std::string::npos) __builtin_trap();
  if (RemoveDoubledCarriageReturns(text).size() > text.size()) __builtin_trap();
  if (FormHeaderLine(text).find_first_of("\r\n") != std::string::npos) __builtin_trap();
  SameNameIgnoringCase(text, cleaned);
  return 0;
}
