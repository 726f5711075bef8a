/*
 * Frames a payload between a head and a tail that both carry its size and CRC, so either end can
 * vouch for it, and walks a file of such records. Next goes forward one record at a time and tells
 * whole records, damaged spans and a torn end apart. When a head is bad it hands over to Resync,
 * which scans for the record's own tail through ClosedByTail or for the next good head. Record
 * reads share one cached window, so a payload pointer in a Found lasts only until that window is
 * loaded again.
 */
#include "record_format.h"

#include <algorithm>
#include <cstring>

#include "bytes.h"
#include "crc32.h"

namespace mapistore {
namespace {

// Resync searches for the shared "CVR" and tells the two marks apart by the fourth byte alone.
const char kHeadMark[4] = {'C', 'V', 'R', '2'};
const char kEndMark[4] = {'C', 'V', 'R', 'E'};
constexpr size_t kChunk = 4u << 20;

uint32_t Get32(const char* p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(p[i])) << (8 * i);
  return v;
}

uint64_t Get64(const char* p) { return Get32(p) | static_cast<uint64_t>(Get32(p + 4)) << 32; }

}  // namespace

std::string MakeRecord(uint64_t subject, const std::string& payload, uint64_t checkpoint_at) {
  uint32_t check = Crc32(payload.data(), payload.size());
  ByteWriter w;
  w.Reserve(kHeadSize + payload.size() + kTailSize);
  w.Raw(std::string(kHeadMark, 4));
  // The kind repeats the first payload byte, and Next compares the two. An empty payload gets kind
  // 0 and is reported as damaged when read, so a payload needs at least one byte.
  w.U8(payload.empty() ? 0 : static_cast<uint8_t>(payload[0]));
  w.U8(0);
  w.U8(0);
  w.U8(0);
  w.U32(static_cast<uint32_t>(payload.size()));
  w.U64(subject);
  w.U32(check);
  // This covers the 24 head bytes written so far, including the payload's check, so a head can be
  // judged before its payload is read.
  w.U32(Crc32(w.data().data(), w.data().size()));
  w.Raw(payload);
  size_t tail_at = w.data().size();
  w.U32(check);
  w.U32(static_cast<uint32_t>(payload.size()));
  w.U64(checkpoint_at);
  w.U32(Crc32(w.data().data() + tail_at, 16));
  w.Raw(std::string(kEndMark, 4));
  return w.take();
}

// Needs 28 readable bytes at p: mark at 0, kind at 4, zeros at 5 to 7, size at 8, subject at 12,
// payload check at 20 and the head's own check at 24. Use out only when this returns true.
bool ParseHead(const char* p, RecordHead& out) {
  if (memcmp(p, kHeadMark, 4) != 0 || p[5] || p[6] || p[7] || Get32(p + 24) != Crc32(p, 24)) return false;
  out.kind = static_cast<uint8_t>(p[4]);
  out.size = Get32(p + 8);
  out.subject = Get64(p + 12);
  out.check = Get32(p + 20);
  return out.size <= kMaxPayload;
}

bool ParseTail(const char* p, RecordTail& out) {
  if (memcmp(p + 20, kEndMark, 4) != 0 || Get32(p + 16) != Crc32(p, 16)) return false;
  out.check = Get32(p);
  out.size = Get32(p + 4);
  out.checkpoint_at = Get64(p + 8);
  return out.size <= kMaxPayload;
}

bool RecordReader::Window(uint64_t at, uint64_t n, const char*& p) {
  if (at < window_at_ || at + n > window_at_ + window_.size()) {
    // Testing `at` first keeps the subtraction from wrapping below zero.
    if (at > source_.size() || n > source_.size() - at) return false;
    uint64_t want = std::min<uint64_t>(std::max<uint64_t>(n, kChunk), source_.size() - at);
    if (!source_.Read(at, static_cast<size_t>(want), window_)) {
      // A failed read may have changed the buffer while window_at_ still names the old place, so
      // nothing of it may be served later.
      window_.clear();
      return false;
    }
    window_at_ = at;
  }
  p = window_.data() + (at - window_at_);
  return true;
}

// Finds the end of the last nonzero byte, going backwards in 64 KiB blocks, and keeps the answer.
// In a file of 100000 bytes whose last nonzero byte is at 69999, the first block starts at 34464,
// `last` is 35535 and the result is 70000. A block that cannot be read counts as data.
uint64_t RecordReader::DataEnd() {
  if (data_end_ != UINT64_MAX) return data_end_;
  uint64_t end = source_.size();
  std::string block;
  while (end > 0) {
    uint64_t from = end - std::min<uint64_t>(end, 1u << 16);
    if (!source_.Read(from, static_cast<size_t>(end - from), block)) break;
    size_t last = block.find_last_not_of('\0');
    if (last != std::string::npos) {
      end = from + last + 1;
      break;
    }
    end = from;
  }
  return data_end_ = end;
}

// A torn result leaves at_ where it is, so calling again gives the same answer; whole and damaged
// records move it to their end.
Found RecordReader::Next() {
  Found found;
  uint64_t at = at_, size = source_.size();
  found.at = at;
  found.end = size;
  if (at >= size) return found;
  found.what = Found::kTorn;
  const char* p;
  RecordHead head;
  if (size - at < kHeadSize || !Window(at, kHeadSize, p)) return found;  // the file ends inside a head
  if (!ParseHead(p, head)) {
    if (DataEnd() <= at + kHeadSize) return found;  // a head cut short, then only zeros
    found = Resync(at);
    at_ = found.end;
    return found;
  }
  uint64_t end = at + kHeadSize + head.size + kTailSize;
  if (end > size) return found;  // being appended when the writer stopped
  if (!Window(at, end - at, p)) {
    found.what = Found::kDamaged;  // unreadable
    found.end = at_ = end;
    return found;
  }
  found.end = end;
  found.kind = head.kind;
  found.subject = head.subject;
  found.head_known = true;
  const char* payload = p + kHeadSize;
  if (Crc32(payload, head.size) != head.check || head.size == 0 || static_cast<uint8_t>(payload[0]) != head.kind) {
    // It ends the file and its end never arrived (the system gave the file the space, the data did not reach
    // it): torn. Otherwise damage of known extent.
    if (end == size && DataEnd() < end) return found;
    found.what = Found::kDamaged;
    at_ = end;
    return found;
  }
  RecordTail tail;
  found.what = Found::kRecord;
  // The head has already proved the payload, so a bad tail costs only the checkpoint position,
  // which is reported as 0.
  found.tail_damaged = !ParseTail(payload + head.size, tail) || tail.check != head.check || tail.size != head.size;
  found.checkpoint_at = found.tail_damaged ? 0 : tail.checkpoint_at;
  found.payload = payload;
  found.payload_size = head.size;
  at_ = end;
  return found;
}

// A record whose head is damaged: its own tail, found by the size it names and the payload check that holds,
// gives the record back; else the next good head ends the damaged span; else it runs to the end of the file.
Found RecordReader::Resync(uint64_t at) {
  Found damaged;
  damaged.what = Found::kDamaged;
  damaged.at = at;
  damaged.end = source_.size();
  uint64_t q = at + 1;
  while (q + 3 < source_.size()) {
    const char* p;
    uint64_t n = std::min<uint64_t>(kChunk, source_.size() - q);
    if (!Window(q, n, p)) return damaged;
    const char* hit = p;
    // Stopping 3 bytes short lets all four mark bytes be read from the window; the step of n - 3
    // below overlaps the chunks, so a mark across a border is still found.
    const char* stop = p + n - 3;
    while ((hit = static_cast<const char*>(memchr(hit, 'C', static_cast<size_t>(stop - hit)))) != nullptr) {
      uint64_t where = q + static_cast<uint64_t>(hit - p);
      ++hit;
      if (hit[0] != 'V' || hit[1] != 'R') continue;
      Found closed;
      // With `at` 0 and a 10-byte payload the end mark is at 58, which puts the tail at 58 + 4 -
      // 24 = 38, and 38 - 28 gives the 10 that the tail must name.
      if (hit[2] == kEndMark[3] && where + 4 >= at + kHeadSize + kTailSize &&
          ClosedByTail(at, where + 4 - kTailSize, closed))
        return closed;
      const char* head_bytes;
      RecordHead head;
      if (hit[2] == kHeadMark[3] && where + kHeadSize <= source_.size() && Window(where, kHeadSize, head_bytes) &&
          ParseHead(head_bytes, head)) {
        damaged.end = where;
        return damaged;
      }
      if (!Window(q, n, p)) return damaged;  // the checks above may have moved the window
      hit = p + (where + 1 - q);
    }
    q += n - 3;
  }
  return damaged;
}

bool RecordReader::ClosedByTail(uint64_t at, uint64_t tail_at, Found& found) {
  const char* p;
  RecordTail tail;
  // The tail is checked before the whole span is loaded, so a chance end mark inside a payload
  // costs little.
  if (!Window(tail_at, kTailSize, p) || !ParseTail(p, tail) || tail_at - at - kHeadSize != tail.size) return false;
  if (!Window(at, tail_at + kTailSize - at, p)) return false;
  const char* payload = p + kHeadSize;
  if (tail.size == 0 || Crc32(payload, tail.size) != tail.check) return false;
  found.what = Found::kRecord;
  found.at = at;
  found.end = tail_at + kTailSize;
  found.kind = static_cast<uint8_t>(payload[0]);
  // The subject is stored only in the head, so it is not recovered here and head_known is not set.
  found.head_damaged = true;
  found.checkpoint_at = tail.checkpoint_at;
  found.payload = payload;
  found.payload_size = tail.size;
  return true;
}

}  // namespace mapistore
