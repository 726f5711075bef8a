// The mapping file reader: any file builds tables (or is refused as short), and no mapped text is cut short.
#include <cstdint>
#include <cstring>
#include <string>

#include "charset_mapping.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CharsetTables tables;
  if (!BuildCharsetTables(data, size, tables)) {
    if (size >= kCharsetFileSize) __builtin_trap();
    return 0;
  }
  std::string text(reinterpret_cast<const char*>(data), size);
  for (char& c : text)
    if (c == 0) c = 'x';
  MapTerminated(tables.forward, text.data());
  if (std::strlen(text.c_str()) != size) __builtin_trap();
  MapBytes(tables.reverse, text.data(), text.size());
  if (std::strlen(text.c_str()) != size) __builtin_trap();
  return 0;
}
