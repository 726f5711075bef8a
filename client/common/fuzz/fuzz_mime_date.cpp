// Parses arbitrary bytes as a Date field and formats what parsed.
#include "mime_date.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  CMimeDate date(false, false);
  if (date.SetText(text.c_str())) {
    uint32_t packed;
    date.GetDosDateTime(&packed);
    date.Assign(date.GetValue());
  }
  return 0;
}
