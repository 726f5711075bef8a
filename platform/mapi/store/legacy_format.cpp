#include "legacy_format.h"

#include <algorithm>
#include <cstring>

#include "crc32.h"

namespace mapistore {
namespace {

const char kMagic[8] = {'C', 'V', 'M', 'S', 'T', 'O', 'R', '1'};
constexpr uint32_t kRecordMagic = 0x52435643;  // "CVCR"
constexpr size_t kRecordHeader = 12;
constexpr uint32_t kMaxRecord = 1u << 30;

struct RecordHeader {
  uint32_t magic = 0, size = 0, crc = 0;
};

bool ReadHeader(const Source& source, uint64_t at, RecordHeader& h) {
  std::string bytes;
  if (!source.Read(at, kRecordHeader, bytes)) return false;
  ByteReader r(bytes);
  return r.U32(h.magic) && r.U32(h.size) && r.U32(h.crc);
}

// A whole record at `at`: its magic, a size inside the file and a payload that checks.
bool WholeRecordAt(const Source& source, uint64_t at, std::string& payload) {
  RecordHeader h;
  return ReadHeader(source, at, h) && h.magic == kRecordMagic && h.size <= kMaxRecord &&
         h.size <= source.size() - at - kRecordHeader && source.Read(at + kRecordHeader, h.size, payload) &&
         Crc32(payload.data(), payload.size()) == h.crc;
}

// Some whole record begins after `at`: what does not check at `at` is then damage, not a cut-short write.
bool RecordFollows(const Source& source, uint64_t at) {
  const uint64_t kStep = 1u << 20;
  std::string window, payload;
  for (uint64_t from = at + 1; from + kRecordHeader <= source.size(); from += kStep) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(kStep + 3, source.size() - from));
    if (!source.Read(from, n, window)) return true;  // unreadable: not known to be a cut
    for (size_t i = 0; i + 4 <= window.size(); ++i)
      if (memcmp(&window[i], "CVCR", 4) == 0 && WholeRecordAt(source, from + i, payload)) return true;
  }
  return false;
}

bool DecodeLegacyOp(ByteReader& r, uint64_t payload_at, const std::string& payload, Op& op) {
  uint8_t code;
  op = Op();
  if (!r.U8(code) || code < kPutFolder || code > kDeleteMessage || !r.U64(op.id)) return false;
  op.code = static_cast<OpCode>(code);
  switch (op.code) {
    case kPutFolder:
      return ReadFolderFields(r, op.folder, op.props, op.sort);
    case kPutMessage: {
      auto summary = std::make_shared<PropBag>();
      uint32_t size;
      if (!r.U64(op.folder) || !ReadBag(r, *summary) || !r.U32(size)) return false;
      size_t offset = r.offset();
      if (!r.Skip(size)) return false;
      op.flags = static_cast<int32_t>(summary->Number(PR_MESSAGE_FLAGS));
      op.summary_bag = std::move(summary);
      op.content_blob = Blob{payload_at + offset, size, Crc32(payload.data() + offset, size)};
      return true;
    }
    case kMoveMessage:
      return r.U64(op.folder);
    case kCopyMessage:
      return r.U64(op.other) && r.U64(op.folder);
    default:
      return true;
  }
}

}  // namespace

bool IsLegacyHeader(const std::string& header) {
  if (header.size() < kLegacyHeaderSize || memcmp(header.data(), kMagic, sizeof(kMagic)) != 0) return false;
  ByteReader r(header.data(), kLegacyHeaderSize);
  uint32_t version, crc;
  r.Skip(sizeof(kMagic));
  r.U32(version);
  r.Skip(16);
  r.U32(crc);
  return version == 1 && crc == Crc32(header.data(), kLegacyHeaderSize - 4);
}

SCODE ReadLegacyStore(const Source& source, StoreUid& uid, const std::function<bool(Op&)>& apply) {
  std::string header;
  if (!source.Read(0, kLegacyHeaderSize, header) || !IsLegacyHeader(header)) return MAPI_E_CORRUPT_DATA;
  memcpy(uid.b, header.data() + 12, sizeof(uid.b));
  uint64_t at = kLegacyHeaderSize;
  std::string payload;
  while (at < source.size()) {
    if (!WholeRecordAt(source, at, payload)) {
      // The last data of the file, cut short by a crash, is dropped (the file stays as it is); anything with a
      // whole record behind it is damage.
      return RecordFollows(source, at) ? MAPI_E_CORRUPT_DATA : S_OK;
    }
    ByteReader r(payload);
    uint32_t count;
    if (!r.U32(count)) return MAPI_E_CORRUPT_DATA;
    for (uint32_t i = 0; i < count; ++i) {
      Op op;
      if (!DecodeLegacyOp(r, at + kRecordHeader, payload, op) || !apply(op)) return MAPI_E_CORRUPT_DATA;
    }
    if (!r.at_end()) return MAPI_E_CORRUPT_DATA;
    at += kRecordHeader + payload.size();
  }
  return S_OK;
}

}  // namespace mapistore
