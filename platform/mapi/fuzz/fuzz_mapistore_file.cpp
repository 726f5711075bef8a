// The store's data file reader and the message content parser on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string image(reinterpret_cast<const char*>(data), size);
  mapistore::Store::Verify(image);
  mapistore::MessageContent content;
  mapistore::ParseContent(image, content);
  return 0;
}
