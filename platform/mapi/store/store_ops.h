// The operations the store's records hold, and how a record's payload holds them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "prop.h"

namespace mapistore {

struct SortKey {
  uint32_t tag = 0;
  uint32_t order = 0;  // TABLE_SORT_ASCEND or TABLE_SORT_DESCEND
};

// Bytes of the data file with their check: a message's summary or content.
struct Blob {
  uint64_t at = 0;
  uint32_t size = 0;
  uint32_t check = 0;
};

// One damage found and what it cost; `kept_file` names the damaged file kept aside (empty while none is).
struct DamageNote {
  std::string kept_file;
  std::vector<std::string> lines;
};

enum OpCode : uint8_t {
  kPutFolder = 1,
  kDeleteFolder,
  kPutMessage,
  kMoveMessage,
  kCopyMessage,
  kDeleteMessage,
  kSetReport,  // the damage report the store holds from now on
};
constexpr uint8_t kCheckpointKind = 0x20;  // a record holding the whole live state (store_state.h)
constexpr uint8_t kSummariesKind = 0x21;   // the summaries of every message, just before a checkpoint

struct Op {
  OpCode code = kPutFolder;
  uint64_t id = 0;
  uint64_t other = 0;   // copy: the source message
  uint64_t folder = 0;  // put folder: the parent; messages: the folder
  PropBag props;        // put folder
  std::vector<SortKey> sort;
  int32_t flags = 0;                           // put message: its PR_MESSAGE_FLAGS, so that the queue needs no summary
  std::string summary;                         // put message, to be written: the encoded summary (WriteBag)
  std::string content;                         // put message, to be written: the serialized content
  Blob summary_blob;                           // put message: where the summary is (in the file once written or read)
  Blob content_blob;                           // put message: where the content is
  std::shared_ptr<const PropBag> summary_bag;  // put message: the summary itself, when it is at hand
  std::vector<DamageNote> report;              // set report
};

// The payload of a record of operations: the kind (the first operation's code), the count, the operations.
// Encoding sets each put message's blobs relative to the payload's start; decoding gives them at
// `payload_at`, the payload's offset in the file. Decoding fails on any malformed operation.
std::string EncodeOps(std::vector<Op>& ops);
bool DecodeOps(const char* payload, size_t size, uint64_t payload_at, std::vector<Op>& ops);

// A folder's parent, properties and contents sort, as records and checkpoints hold them.
void WriteFolderFields(ByteWriter& w, uint64_t parent, const PropBag& props, const std::vector<SortKey>& sort);
bool ReadFolderFields(ByteReader& r, uint64_t& parent, PropBag& props, std::vector<SortKey>& sort);

void WriteReport(ByteWriter& w, const std::vector<DamageNote>& report);
bool ReadReport(ByteReader& r, std::vector<DamageNote>& report);

}  // namespace mapistore
