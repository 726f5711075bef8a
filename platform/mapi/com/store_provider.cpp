/*
 * Builds and reads the entry identifiers of the store table: four zero bytes, a fixed mark, then
 * the profile section's name without a terminator, so its length follows from the identifier's
 * size.
 */
#include "store_provider.h"

#include <cstring>

namespace mapicom {
namespace {

const char kMark[] = "MSSECT:";
// sizeof counts the terminating null, hence the minus one: the mark is 7 bytes and the name starts
// at offset 11.
constexpr size_t kMarkAt = 4, kMarkSize = sizeof(kMark) - 1;

}  // namespace

std::string StoreTableEntryId(const std::string& section) {
  return std::string(kMarkAt, '\0') + kMark + section.substr(0, kMaxSectionName);
}

bool SectionOfStoreTableEntryId(const void* id, size_t size, std::string& section) {
  // With an 11-byte head this accepts 12 to 91 bytes, so an identifier without a name is refused.
  // The size is checked before memcmp reads the mark.
  if (!id || size <= kMarkAt + kMarkSize || size > kMarkAt + kMarkSize + kMaxSectionName) return false;
  const char* p = static_cast<const char*>(id);
  if (memcmp(p + kMarkAt, kMark, kMarkSize) != 0) return false;
  section.assign(p + kMarkAt + kMarkSize, size - kMarkAt - kMarkSize);
  return section.find('\0') == std::string::npos;
}

}  // namespace mapicom
