// The store's data file reader (both layouts, the damage it reads around, checkpoints) and the message content
// parser on arbitrary bytes; a store that opens has every message read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string image(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<mapistore::Store> store;
  if (!MapiFailed(mapistore::Store::Verify(image, &store))) {
    std::vector<uint64_t> folders{mapistore::kHeldMessages, mapistore::kRootFolder};
    for (size_t i = 0; i < folders.size(); ++i) {
      for (uint64_t m : store->MessagesIn(folders[i])) {
        mapistore::MessageContent content;
        store->LoadContent(m, content);
        store->Summary(m);
      }
      if (folders[i] != mapistore::kHeldMessages)
        for (uint64_t child : store->Children(folders[i])) folders.push_back(child);
    }
    store->CheckWholeFile();
    store->DamageReport();
  }
  mapistore::MessageContent content;
  mapistore::ParseContent(image, content);
  return 0;
}
