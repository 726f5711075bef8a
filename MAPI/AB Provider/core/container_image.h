// The container file's bytes: its records back to back, and the record changes that saving makes. The file
// itself is read and replaced by the provider's file layer; everything here works on the bytes.
#pragma once

#include <string>
#include <vector>

#include "book_record.h"

namespace book {

// A file whose length is not a multiple of 190 is corrupt.
bool IsWholeRecords(size_t length);
// The records of whole-record bytes; a trailing part of a record is not one.
std::vector<BookRecord> RecordsOf(const std::string& bytes);

// The duplicate check of a new record: MAPI_E_CALL_FAILED when a record equals it or the bytes end in a
// part of a record, else S_OK.
SCODE CheckNotHeld(const std::string& bytes, const BookRecord& record);

// An identifier to remove, as a caller hands it over.
struct EntryBytes {
  const void* bytes;
  size_t size;
};

// The bytes without the first record equal to each entry, in file order; an entry whose flag is already set
// removes nothing, and each entry that removes a record gets its flag set. `matched` has one flag per entry.
std::string RemoveEntries(const std::string& bytes, const std::vector<EntryBytes>& entries, std::vector<bool>& matched);

}  // namespace book
