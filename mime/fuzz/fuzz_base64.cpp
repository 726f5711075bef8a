// Base64 body text decoded whole and in pieces: both must give the same bytes.
#include "base64_decoder.h"
#include "fuzz_host.h"

using namespace mime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilentHost host;
  MimeContext context(&host, 0, false);
  std::string whole, pieces;
  Base64Decoder one(context);
  one.Decode(reinterpret_cast<const char*>(data), size, whole);
  one.Finish();
  Base64Decoder many(context);
  for (size_t i = 0; i < size; i += 3) {
    many.Decode(reinterpret_cast<const char*>(data) + i, size - i < 3 ? size - i : 3, pieces);
  }
  many.Finish();
  if (whole != pieces || whole.size() > size) __builtin_trap();
  return 0;
}
