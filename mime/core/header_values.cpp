#include "header_values.h"

#include "hex_digits.h"
#include "mime_context.h"
#include "rfc822_scanner.h"

namespace mime {

uint32_t HeaderLongValue(const char* text, uint32_t defaultNumber) {
  if (text == nullptr) return defaultNumber;
  uint32_t value = 0;
  for (const char* p = text; *p >= '0' && *p <= '9'; ++p) value = value * 10 + static_cast<uint32_t>(*p - '0');
  return value;
}

bool HeaderBooleanValue(const char* text) {
  return text != nullptr && (*text == 'T' || *text == 't' || *text == 'Y' || *text == 'y');
}

bool HeaderBinaryValue(const char* text, std::vector<uint8_t>* bytes, const MimeContext& context) {
  bytes->clear();
  const char* p = text;
  SkipCFWS(p);
  uint64_t count = 0;
  while (*p >= '0' && *p <= '9' && count <= 0xFFFFFFFFu) count = count * 10 + static_cast<uint64_t>(*p++ - '0');
  // The bytes are kept as they are read, so a count larger than the text costs nothing.
  for (uint64_t i = 0; i < count; ++i) {
    SkipCFWS(p);
    int high = HexValue(p[0]);
    if (high < 0) {
      context.Error("LOADING: Duff Hex Data (Binary) #1");
      bytes->clear();
      return false;
    }
    int low = HexValue(p[1]);
    if (low < 0) {
      context.Error("LOADING: Duff Hex Data (Binary) #2");
      bytes->clear();
      return false;
    }
    bytes->push_back(static_cast<uint8_t>(high * 16 + low));
    p += 2;
  }
  return true;
}

}  // namespace mime
