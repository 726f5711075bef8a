// Header text with RFC 1522 encoded words, with and without quoted strings taken as units.
#include "encoded_words.h"
#include "fuzz_host.h"

#include <cstdlib>

using namespace mime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilentHost host;
  MimeContext context(&host, 0, false);
  for (bool quoteAware : {false, true}) {
    std::string text = FuzzText(data, size);
    DecodeHeaderWords(text, quoteAware, context);
    for (char c : text) {
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') {
        bool fromInput = false;
        for (size_t i = 0; i < size; ++i) fromInput = fromInput || data[i] == static_cast<uint8_t>(c);
        if (!fromInput) std::abort();  // decoding must never produce a control byte
      }
    }
  }
  return 0;
}
