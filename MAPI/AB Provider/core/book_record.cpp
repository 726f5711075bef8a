/*
 * Builds, reads and compares the 190-byte records that serve both as mail-user identifiers and as
 * entries of the container file. New records start from one zeroed template, so equal input gives
 * identical bytes, unused field bytes included. Raw bytes become a record only through a copy that
 * checks their length, and classification reads the same field offsets straight from the bytes.
 * Numbers are put together byte by byte, which keeps the layout independent of the machine's byte
 * order.
 */
#include "book_record.h"

#include <cstring>

#include "book_text.h"

namespace book {

const MAPIUID kProviderUid = {
    {0x00, 0x02, 0x28, 0x02, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace {

void PutLittleEndian(uint8_t* bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLittleEndian(const uint8_t* bytes) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

void PutField(char* field, const std::string& text) {
  // Clearing all 81 bytes first guarantees a terminator, since at most 80 are copied after it:
  // "Ann" is followed by 78 zeros.
  std::memset(field, 0, kFieldSize);
  std::memcpy(field, text.data(), text.size() < kFieldLength ? text.size() : kFieldLength);
}

std::string GetField(const char* field) {
  // The bound of 80 keeps the scan inside the field when bytes from a file hold no terminator.
  size_t length = 0;
  while (length < kFieldLength && field[length] != '\0') ++length;
  return std::string(field, length);
}

BookRecord MakeRecord(uint32_t type) {
  BookRecord record;
  std::memset(&record, 0, sizeof record);
  record.flags[0] = 0x80;
  std::memcpy(record.uid, kProviderUid.ab, sizeof record.uid);
  PutLittleEndian(record.version, kRecordVersion);
  PutLittleEndian(record.type, type);
  return record;
}

}  // namespace

BookRecord MakeMailUserRecord(const std::string& name, const std::string& address) {
  BookRecord record = MakeRecord(kMailUserType);
  PutField(record.name, name);
  PutField(record.address, address);
  return record;
}

BookRecord MakeContainerId() { return MakeRecord(kContainerType); }

uint32_t RecordVersion(const BookRecord& record) { return GetLittleEndian(record.version); }
uint32_t RecordType(const BookRecord& record) { return GetLittleEndian(record.type); }
std::string RecordName(const BookRecord& record) { return GetField(record.name); }
std::string RecordAddress(const BookRecord& record) { return GetField(record.address); }

bool ReadRecord(const void* bytes, size_t size, BookRecord* record) {
  if (bytes == nullptr || size != kRecordSize) return false;
  std::memcpy(record, bytes, kRecordSize);
  return true;
}

bool SameMailUser(const void* first, size_t firstSize, const void* second, size_t secondSize) {
  BookRecord a, b;
  if (!ReadRecord(first, firstSize, &a) || !ReadRecord(second, secondSize, &b)) return false;
  // Flags, UID, version and type must match exactly before the texts count.
  if (std::memcmp(&a, &b, kContainerIdSize) != 0) return false;
  // Comparing texts instead of raw fields ignores whatever follows a terminator.
  return SameIgnoringCase(RecordName(a).c_str(), RecordName(b).c_str()) &&
         SameIgnoringCase(RecordAddress(a).c_str(), RecordAddress(b).c_str());
}

SCODE ClassifyEntryId(const void* bytes, size_t size, EntryKind* kind) {
  const auto* id = static_cast<const uint8_t*>(bytes);
  // Fewer than 24 - 4 = 20 bytes cannot hold the UID, so they count as another provider's; the
  // length is tested before the UID is read.
  if (id == nullptr || size < offsetof(BookRecord, version) ||
      std::memcmp(id + offsetof(BookRecord, uid), kProviderUid.ab, sizeof kProviderUid.ab) != 0)
    return MAPI_E_INVALID_ENTRYID;
  // The UID matched, so 20 to 27 bytes are a malformed identifier of this provider and not a
  // foreign one.
  if (size < kContainerIdSize) return MAPI_E_BAD_ENTRYID_FORM;
  uint32_t type = GetLittleEndian(id + offsetof(BookRecord, type));
  if (type == kContainerType) {
    *kind = EntryKind::kContainer;
    return S_OK;
  }
  if (type == kMailUserType && size == kRecordSize) {
    *kind = EntryKind::kMailUser;
    return S_OK;
  }
  return MAPI_E_BAD_ENTRYID_FORM;
}

}  // namespace book
