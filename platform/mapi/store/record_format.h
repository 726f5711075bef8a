// The records of the store's data file. Each record is a head, a payload and a tail:
//   head (28 bytes): "CVR2", the record's kind, three zero bytes, the payload size, the record's subject (the
//                    first object it changes), the payload check, and the head's own check of those 24 bytes
//   payload:         begins with the kind again
//   tail (24 bytes): the payload check and size again, the offset of the newest checkpoint, the tail's own
//                    check of those 16 bytes, "CVRE"
// The head's own check lets a reader trust a size before it has read the payload, so that damage is never
// taken for a record that a crash cut short; the tail closes a record whose head is damaged, and names the
// newest checkpoint from the end of the file.
#pragma once

#include <cstdint>
#include <string>

#include "store_source.h"

namespace mapistore {

constexpr size_t kHeadSize = 28;
constexpr size_t kTailSize = 24;
constexpr uint32_t kMaxPayload = 1u << 30;

struct RecordHead {
  uint8_t kind = 0;
  uint32_t size = 0;
  uint64_t subject = 0;
  uint32_t check = 0;  // of the payload
};

struct RecordTail {
  uint32_t check = 0;
  uint32_t size = 0;
  uint64_t checkpoint_at = 0;  // 0: none yet
};

// The whole record around a payload that begins with its kind.
std::string MakeRecord(uint64_t subject, const std::string& payload, uint64_t checkpoint_at);
// Each false when the bytes (kHeadSize, kTailSize) are not a head or a tail whose own check holds.
bool ParseHead(const char* p, RecordHead& out);
bool ParseTail(const char* p, RecordTail& out);

// What the reader finds at its position: the span [at, end) and what it is.
struct Found {
  enum What {
    kRecord,   // a whole record; `head_damaged` when it was closed by its tail, `tail_damaged` when its tail is bad
    kDamaged,  // bytes that are no record; with `head_known` its head checks, so `kind` and `subject` hold
    kTorn,     // the end of the file: a record that did not arrive whole, or nothing but zeros
    kEnd,
  } what = kEnd;
  uint64_t at = 0, end = 0;
  uint8_t kind = 0;
  uint64_t subject = 0;
  bool head_known = false;
  bool head_damaged = false;
  bool tail_damaged = false;
  uint64_t checkpoint_at = 0;
  const char* payload = nullptr;  // kRecord: valid until the next call
  size_t payload_size = 0;
};

// Reads the records of a source from an offset on. A record counts as torn only when it is the last data of
// the file and did not arrive whole; anything else that does not check is damage, and reading goes on behind
// it.
class RecordReader {
 public:
  RecordReader(const Source& source, uint64_t from) : source_(source), at_(from) {}
  Found Next();

 private:
  bool Window(uint64_t at, uint64_t n, const char*& p);  // read ahead in large chunks
  uint64_t DataEnd();                                    // the offset after the last byte that is not zero
  Found Resync(uint64_t at);
  bool ClosedByTail(uint64_t at, uint64_t tail_at, Found& found);

  const Source& source_;
  uint64_t at_;
  std::string window_;
  uint64_t window_at_ = 0;
  uint64_t data_end_ = UINT64_MAX;  // not known yet
};

}  // namespace mapistore
