// Entry identifiers of the local store: 4 flag bytes, the store's 16-byte identity, the object kind and
// the object's number. A number never changes, so an identifier stays valid across runs and moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mapistore {

struct StoreUid {
  uint8_t b[16] = {};
  bool operator==(const StoreUid& o) const;
};

enum class ObjectKind : uint8_t { Folder = 3, Message = 5 };  // the object types OpenEntry gives

struct EntryId {
  StoreUid store;
  ObjectKind kind = ObjectKind::Folder;
  uint64_t number = 0;
};

constexpr size_t kEntryIdSize = 32;

std::string MakeEntryId(const EntryId& id);
// False for any byte string that is not an identifier of this form.
bool ParseEntryId(const void* data, size_t size, EntryId& out);
// Same object, whatever the flag bytes; false when either is malformed.
bool SameEntryId(const void* a, size_t a_size, const void* b, size_t b_size);

}  // namespace mapistore
