// Quoted-printable text decoded whole and in pieces: both must give the same bytes.
#include "fuzz_host.h"
#include "quoted_printable.h"

using namespace mime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string whole, pieces;
  QuotedPrintableDecoder one;
  one.Decode(reinterpret_cast<const char*>(data), size, whole);
  one.Finish();
  QuotedPrintableDecoder many;
  for (size_t i = 0; i < size; i += 2) {
    many.Decode(reinterpret_cast<const char*>(data) + i, size - i < 2 ? size - i : 2, pieces);
  }
  many.Finish();
  // A bare line break grows to CR LF; nothing else grows.
  if (whole != pieces || whole.size() > 2 * size) __builtin_trap();
  return 0;
}
