/*
 * Moves container files between disk and test as raw bytes, and turns records into texts and back
 * so that expected contents can be written as "name|address". A file that can't be opened reads as
 * an empty string.
 */
#include "book_files.h"

#include <fstream>
#include <sstream>

#include "book_record.h"

namespace booktest {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // caller goes on.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Record(const std::string& name, const std::string& address) {
  book::BookRecord record = book::MakeMailUserRecord(name, address);
  return std::string(reinterpret_cast<const char*>(&record), book::kRecordSize);
}

std::vector<std::string> Entries(const std::string& bytes) {
  std::vector<std::string> entries;
  // A tail shorter than a record is left out: 381 bytes give the entries at 0 and 190.
  for (size_t at = 0; at + book::kRecordSize <= bytes.size(); at += book::kRecordSize) {
    book::BookRecord record;
    book::ReadRecord(bytes.data() + at, book::kRecordSize, &record);
    entries.push_back(book::RecordName(record) + "|" + book::RecordAddress(record));
  }
  return entries;
}

}  // namespace booktest
