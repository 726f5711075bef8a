/*
 * Packs a store identity, an object kind and a number into a fixed 32-byte string, and checks,
 * unpacks and compares such strings. The packing and parsing sides share the offsets below, so
 * both follow when a field moves.
 */
#include "entry_id.h"

#include <cstring>

namespace mapistore {
namespace {

// The identity fills bytes 4 to 19, the kind byte 20, and the number bytes 24 to 31, lowest first;
// bytes 21 to 23 are zero.
constexpr size_t kUidAt = 4, kKindAt = 20, kNumberAt = 24;

bool KnownKind(uint8_t k) {
  return k == static_cast<uint8_t>(ObjectKind::Folder) || k == static_cast<uint8_t>(ObjectKind::Message);
}

}  // namespace

bool StoreUid::operator==(const StoreUid& o) const { return memcmp(b, o.b, sizeof(b)) == 0; }

std::string MakeEntryId(const EntryId& id) {
  std::string out(kEntryIdSize, '\0');
  memcpy(&out[kUidAt], id.store.b, sizeof(id.store.b));
  out[kKindAt] = static_cast<char>(id.kind);
  for (int i = 0; i < 8; ++i) out[kNumberAt + i] = static_cast<char>(id.number >> (8 * i));
  return out;
}

bool ParseEntryId(const void* data, size_t size, EntryId& out) {
  if (!data || size != kEntryIdSize) return false;
  const auto* p = static_cast<const uint8_t*>(data);
  if (!KnownKind(p[kKindAt]) || p[kKindAt + 1] || p[kKindAt + 2] || p[kKindAt + 3]) return false;
  memcpy(out.store.b, p + kUidAt, sizeof(out.store.b));
  out.kind = static_cast<ObjectKind>(p[kKindAt]);
  out.number = 0;
  for (int i = 0; i < 8; ++i) out.number |= static_cast<uint64_t>(p[kNumberAt + i]) << (8 * i);
  return true;
}

// Testing the kind of one side is enough, since the memcmp from byte 4 on makes the other side's
// kind equal.
bool SameEntryId(const void* a, size_t a_size, const void* b, size_t b_size) {
  if (!a || !b || a_size != kEntryIdSize || b_size != kEntryIdSize) return false;
  const auto* pa = static_cast<const uint8_t*>(a);
  const auto* pb = static_cast<const uint8_t*>(b);
  return KnownKind(pa[kKindAt]) && memcmp(pa + kUidAt, pb + kUidAt, kEntryIdSize - kUidAt) == 0;
}

}  // namespace mapistore
