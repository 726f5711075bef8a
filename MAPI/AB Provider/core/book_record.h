// The personal address book's record: a mail user's entry identifier and, byte for byte, one record of the
// container file. Every field read from a record ends within its 81 bytes, whatever the record holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "mapi_early.h"

namespace book {

// {02280200-0000-0000-C000-000000000046}: the provider's UID in every identifier it makes.
extern const MAPIUID kProviderUid;

constexpr size_t kFieldSize = 81;    // a name or an address: 80 characters and the terminator
constexpr size_t kFieldLength = 80;  // the longest text a field holds
constexpr uint32_t kRecordVersion = 1;
constexpr uint32_t kContainerType = 0;  // MAPI_ABCONT's identifiers carry 0
constexpr uint32_t kMailUserType = 6;

#pragma pack(push, 1)
struct BookRecord {
  uint8_t flags[4];  // 0x80, 0, 0, 0
  uint8_t uid[16];
  uint8_t version[4];  // little-endian
  uint8_t type[4];     // little-endian
  char name[kFieldSize];
  char address[kFieldSize];
};
#pragma pack(pop)
static_assert(sizeof(BookRecord) == 190, "the container file's record");

constexpr size_t kRecordSize = sizeof(BookRecord);
constexpr size_t kContainerIdSize = offsetof(BookRecord, name);  // flags, UID, version, type

// A mail-user record for the name and address, each cut to 80 characters and zero-padded.
BookRecord MakeMailUserRecord(const std::string& name, const std::string& address);
// The container's entry identifier: a record's first 28 bytes with the type 0.
BookRecord MakeContainerId();

uint32_t RecordVersion(const BookRecord& record);
uint32_t RecordType(const BookRecord& record);
// The fields as texts, each ending at its terminator or after 80 characters.
std::string RecordName(const BookRecord& record);
std::string RecordAddress(const BookRecord& record);

// A record from the bytes of an identifier or a file; false when there are not 190 of them.
bool ReadRecord(const void* bytes, size_t size, BookRecord* record);

// Two identifiers name the same mail user: both are 190 bytes, their first 28 bytes are identical, and
// their names and addresses are equal ignoring the case of A to Z.
bool SameMailUser(const void* first, size_t firstSize, const void* second, size_t secondSize);

// What an identifier handed to the provider opens.
enum class EntryKind { kContainer, kMailUser };
// MAPI_E_INVALID_ENTRYID for another provider's identifier, MAPI_E_BAD_ENTRYID_FORM for another type or
// length; otherwise S_OK and the kind.
SCODE ClassifyEntryId(const void* bytes, size_t size, EntryKind* kind);

}  // namespace book
