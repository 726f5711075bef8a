// Whatever the server sends and however it is cut into reads, the message comes out the same.
#include "dot_unstuffer.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  size_t chunk = data[0] % 16 + 1;
  const char* wire = reinterpret_cast<const char*>(data + 1);
  size_t length = size - 1;

  DotUnstuffer whole, cut;
  std::string fromWhole, fromCuts;
  whole.Feed(wire, length, fromWhole);
  for (size_t from = 0; from < length; from += chunk) cut.Feed(wire + from, std::min(chunk, length - from), fromCuts);
  if (fromWhole != fromCuts || whole.Ended() != cut.Ended() || fromWhole.size() > length) __builtin_trap();
  return 0;
}
