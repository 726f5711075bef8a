/*
 * Walks the container file's bytes in steps of one record to list, check or filter them. Records
 * are matched by SameMailUser, so the case of A to Z in names and addresses does not matter.
 */
#include "container_image.h"

namespace book {

bool IsWholeRecords(size_t length) { return length % kRecordSize == 0; }

std::vector<BookRecord> RecordsOf(const std::string& bytes) {
  std::vector<BookRecord> records(bytes.size() / kRecordSize);
  for (size_t i = 0; i < records.size(); ++i) ReadRecord(bytes.data() + i * kRecordSize, kRecordSize, &records[i]);
  return records;
}

SCODE CheckNotHeld(const std::string& bytes, const BookRecord& record) {
  // The condition stops before a trailing part of a record, so no read passes the end.
  for (size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
    if (SameMailUser(bytes.data() + at, kRecordSize, &record, kRecordSize)) return MAPI_E_CALL_FAILED;
  }
  return IsWholeRecords(bytes.size()) ? S_OK : MAPI_E_CALL_FAILED;
}

std::string RemoveEntries(const std::string& bytes, const std::vector<EntryBytes>& entries,
                          std::vector<bool>& matched) {
  std::string kept;
  kept.reserve(bytes.size());
  for (size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
    const char* record = bytes.data() + at;
    bool dropped = false;
    for (size_t e = 0; e < entries.size() && !dropped; ++e) {
      // An entry is used up by its first match, so removing two equal records takes two equal
      // entries. The flags must number at least as many as the entries.
      if (matched[e] || !SameMailUser(record, kRecordSize, entries[e].bytes, entries[e].size)) continue;
      matched[e] = true;
      dropped = true;
    }
    if (!dropped) kept.append(record, kRecordSize);
  }
  return kept;
}

}  // namespace book
