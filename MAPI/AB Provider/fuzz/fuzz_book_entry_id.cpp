// Entry identifiers as callers hand them to the provider: classified, read and compared.
#include <cstddef>
#include <cstdint>

#include "book_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  book::EntryKind kind;
  if (book::ClassifyEntryId(data, size, &kind) == S_OK && kind == book::EntryKind::kMailUser) {
    book::BookRecord record;
    book::ReadRecord(data, size, &record);
    book::BookRecord copy = book::MakeMailUserRecord(book::RecordName(record), book::RecordAddress(record));
    book::SameMailUser(data, size, &copy, sizeof copy);
  }
  size_t half = size / 2;
  book::SameMailUser(data, half, data + half, size - half);
  return 0;
}
