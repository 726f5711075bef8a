/*
 * Turns a list of store operations into one record payload and back. EncodeOps writes a kind byte
 * and a count, then EncodeOp writes each operation's code, id and the fields its code uses.
 * DecodeOps walks the same layout, so a field added on one side must be added at the same place on
 * the other. Message bytes are not copied out on decoding: just their place, size and check are
 * noted. The folder and report helpers also serve the checkpoint.
 */
#include "store_ops.h"

#include "crc32.h"

namespace mapistore {
namespace {

// A blob as the payload holds it: its check, then its bytes with their length.
void WriteBlob(ByteWriter& w, const std::string& bytes, Blob& blob) {
  blob.check = Crc32(bytes.data(), bytes.size());
  blob.size = static_cast<uint32_t>(bytes.size());
  w.U32(blob.check);
  w.U32(blob.size);
  // Taken after check and size are written, so it points at the first byte itself. In a record
  // that opens with a put message, 5 bytes of header, 9 of code and id, 12 of folder and flags and
  // 8 of check and size put the summary at 34.
  blob.at = w.data().size();
  w.Raw(bytes);
}

// Notes where the bytes lie and steps over them; the check is read but not compared here.
bool ReadBlob(ByteReader& r, uint64_t payload_at, Blob& blob) {
  if (!r.U32(blob.check) || !r.U32(blob.size)) return false;
  blob.at = payload_at + r.offset();
  return r.Skip(blob.size);
}

void EncodeOp(ByteWriter& w, Op& op) {
  w.U8(op.code);
  w.U64(op.id);
  switch (op.code) {
    case kPutFolder:
      WriteFolderFields(w, op.folder, op.props, op.sort);
      break;
    case kPutMessage:
      w.U64(op.folder);
      w.U32(static_cast<uint32_t>(op.flags));
      WriteBlob(w, op.summary, op.summary_blob);
      WriteBlob(w, op.content, op.content_blob);
      break;
    case kMoveMessage:
      w.U64(op.folder);
      break;
    case kCopyMessage:
      w.U64(op.other);
      w.U64(op.folder);
      break;
    case kSetReport:
      WriteReport(w, op.report);
      break;
    case kDeleteFolder:
    case kDeleteMessage:
      break;
  }
}

bool DecodeOp(ByteReader& r, uint64_t payload_at, Op& op) {
  uint8_t code;
  op = Op();
  // The range is tested before the cast, so the switch sees known codes only. A code added after
  // kSetReport needs this bound moved too.
  if (!r.U8(code) || code < kPutFolder || code > kSetReport || !r.U64(op.id)) return false;
  op.code = static_cast<OpCode>(code);
  switch (op.code) {
    case kPutFolder:
      return ReadFolderFields(r, op.folder, op.props, op.sort);
    case kPutMessage: {
      uint32_t flags;
      if (!r.U64(op.folder) || !r.U32(flags)) return false;
      op.flags = static_cast<int32_t>(flags);
      return ReadBlob(r, payload_at, op.summary_blob) && ReadBlob(r, payload_at, op.content_blob);
    }
    case kMoveMessage:
      return r.U64(op.folder);
    case kCopyMessage:
      return r.U64(op.other) && r.U64(op.folder);
    case kSetReport:
      return ReadReport(r, op.report);
    case kDeleteFolder:
    case kDeleteMessage:
      return true;
  }
  return false;
}

}  // namespace

void WriteFolderFields(ByteWriter& w, uint64_t parent, const PropBag& props, const std::vector<SortKey>& sort) {
  w.U64(parent);
  WriteBag(w, props);
  w.U32(static_cast<uint32_t>(sort.size()));
  for (const SortKey& k : sort) {
    w.U32(k.tag);
    w.U32(k.order);
  }
}

bool ReadFolderFields(ByteReader& r, uint64_t& parent, PropBag& props, std::vector<SortKey>& sort) {
  uint32_t n;
  // A sort key takes 8 bytes, so with 40 bytes left a count of 6 is refused before resize
  // allocates for it.
  if (!r.U64(parent) || !ReadBag(r, props) || !r.U32(n) || n > r.left() / 8) return false;
  sort.resize(n);
  for (SortKey& k : sort)
    if (!r.U32(k.tag) || !r.U32(k.order)) return false;
  return true;
}

void WriteReport(ByteWriter& w, const std::vector<DamageNote>& report) {
  w.U32(static_cast<uint32_t>(report.size()));
  for (const DamageNote& note : report) {
    w.Bytes(note.kept_file);
    w.U32(static_cast<uint32_t>(note.lines.size()));
    for (const std::string& line : note.lines) w.Bytes(line);
  }
}

bool ReadReport(ByteReader& r, std::vector<DamageNote>& report) {
  uint32_t notes;
  // A note holds at least two 4-byte lengths, and a line below at least one, which bounds both
  // counts by the bytes left.
  if (!r.U32(notes) || notes > r.left() / 8) return false;
  report.resize(notes);
  for (DamageNote& note : report) {
    uint32_t lines;
    if (!r.Bytes(note.kept_file) || !r.U32(lines) || lines > r.left() / 4) return false;
    note.lines.resize(lines);
    for (std::string& line : note.lines)
      if (!r.Bytes(line)) return false;
  }
  return true;
}

std::string EncodeOps(std::vector<Op>& ops) {
  size_t bytes = 0;
  for (const Op& op : ops) bytes += op.summary.size() + op.content.size();
  ByteWriter w;
  w.Reserve(bytes + 4096);
  w.U8(ops.empty() ? 0 : ops[0].code);
  w.U32(static_cast<uint32_t>(ops.size()));
  for (Op& op : ops) EncodeOp(w, op);
  return w.take();
}

bool DecodeOps(const char* payload, size_t size, uint64_t payload_at, std::vector<Op>& ops) {
  ByteReader r(payload, size);
  uint8_t kind;
  uint32_t count;
  ops.clear();
  // An operation takes at least 9 bytes, its code and id. A count of zero is refused although
  // EncodeOps can write one.
  if (!r.U8(kind) || !r.U32(count) || count == 0 || count > r.left() / 9) return false;
  ops.resize(count);
  for (Op& op : ops)
    if (!DecodeOp(r, payload_at, op)) return false;
  // Leftover bytes or a kind that differs from the first operation fail the whole payload. After a
  // failure `ops` may hold some decoded operations, so callers must not use it.
  return r.at_end() && kind == ops[0].code;
}

}  // namespace mapistore
