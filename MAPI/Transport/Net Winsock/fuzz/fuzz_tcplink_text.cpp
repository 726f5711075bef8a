// Arbitrary host texts and command lines through the address test and the trace's masking.
#include <cstdint>
#include <cstring>
#include <string>

#include "dotted_address.h"
#include "trace_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  DottedAddress parsed = ParseDottedAddress(text.c_str());
  if (parsed.valid && strlen(text.c_str()) > 15) __builtin_trap();
  std::string masked = MaskSecrets(text);
  if (masked.compare(0, 5, text, 0, 5) != 0) __builtin_trap();
  return 0;
}
