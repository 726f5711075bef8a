// The entry identifier parser and comparison on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "entry_id.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mapistore::EntryId id;
  if (mapistore::ParseEntryId(data, size, id)) {
    std::string again = mapistore::MakeEntryId(id);
    // Whatever parses must survive being rebuilt: the new bytes have to compare equal to the
    // input, or the run stops here.
    if (!mapistore::SameEntryId(data, size, again.data(), again.size())) __builtin_trap();
  }
  // An odd size makes the lengths differ: 5 bytes split into 2 and 3.
  size_t half = size / 2;
  mapistore::SameEntryId(data, half, data + half, size - half);
  return 0;
}
