// A message file of any bytes, fed in two blocks: the DATA sent never holds a line "." before its end, and
// every line ends with CR LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dot_stuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  size_t half = size > 0 ? data[0] % (size + 1) : 0;
  DotStuffer stuffer;
  std::string out;
  stuffer.Feed(text, half, out);
  stuffer.Feed(text + half, size - half, out);
  stuffer.Finish(out);
  if (out.size() < 3 || out.compare(out.size() - 3, 3, ".\r\n") != 0) std::abort();
  if (out.find("\r\n.\r\n") != out.size() - 5 && out != ".\r\n") std::abort();
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\n' && (i == 0 || out[i - 1] != '\r')) std::abort();
    if (out[i] == '\r' && (i + 1 >= out.size() || out[i + 1] != '\n')) std::abort();
  }
  return 0;
}
