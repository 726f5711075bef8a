// What the store holds in memory: its folders, where each message's summary and content are in the data file,
// the queue of submitted messages and the damage report. Operations change it; a checkpoint holds all of it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "entry_id.h"
#include "store_ops.h"

namespace mapistore {

struct FolderState {
  uint64_t id = 0;
  uint64_t parent = 0;  // 0 for the root
  PropBag props;        // PR_DISPLAY_NAME, PR_COMMENT and what callers set
  std::vector<SortKey> contents_sort;
};

struct MessageState {
  uint64_t id = 0;
  uint64_t folder = 0;
  int32_t flags = 0;      // PR_MESSAGE_FLAGS
  Blob summary;           // the properties with long values left out, for tables (size 0: only in `cached`)
  bool gathered = false;  // the summary lies in a section of summaries (written for a checkpoint)
  Blob content;           // the serialized content
  // The summary, once read; with the row columns (PR_ENTRYID, PR_PARENT_ENTRYID, PR_OBJECT_TYPE) once a table
  // has listed the message, so that tables share it.
  mutable std::shared_ptr<const PropBag> cached;
};

enum class Change { Added, Modified, Removed };

struct StoreEvent {
  enum Kind { FolderEvent, MessageEvent, NewMailEvent } kind;
  Change change;
  uint64_t id;
  uint64_t container;
};

constexpr uint64_t kRootFolder = 1;
constexpr uint64_t kInTray = 2;
// Inbound mail that a transport has saved and the spooler has not yet delivered: kept in the file, listed by
// no folder. What a crash leaves here goes into the receive folder when the store next opens for writing.
constexpr uint64_t kHeldMessages = 0;
constexpr size_t kMaxFolderDepth = 64;

class StoreState {
 public:
  StoreState() { Clear(); }
  void Clear();  // the root folder alone

  const FolderState* folder(uint64_t id) const;
  const MessageState* message(uint64_t id) const;
  std::vector<uint64_t> Children(uint64_t folder_id) const;
  const std::set<uint64_t>& MessagesIn(uint64_t folder_id) const;
  int Depth(uint64_t folder_id) const;
  bool InSubtree(uint64_t folder_id, uint64_t top) const;
  // A folder, or the place of held inbound mail.
  bool HoldsMessages(uint64_t id) const { return id == kHeldMessages || folder(id); }
  const std::set<uint64_t>& submitted() const { return submitted_; }  // messages in folders with MSGFLAG_SUBMIT
  const std::unordered_map<uint64_t, MessageState>& messages() const { return messages_; }
  const std::vector<DamageNote>& report() const { return report_; }
  uint64_t next_number() const { return next_number_; }
  void ReserveNumber(uint64_t n) { next_number_ = std::max(next_number_, n); }
  // The summary is now in a section of summaries.
  void MoveSummary(uint64_t id, const Blob& blob) {
    MessageState& m = messages_.at(id);
    m.summary = blob;
    m.gathered = true;
  }

  // False, with no change, when the operation does not fit what the state holds. `events`, when given,
  // receives what changed.
  bool Apply(const Op& op, std::vector<StoreEvent>* events);
  // A folder for what a damaged file lost: the well-known trays by their names, others as found.
  void AddPlaceholderFolder(uint64_t id);

  // The payload of a checkpoint record, and the state back from one (false, leaving the state cleared, when
  // it is malformed or names bytes at or after `limit`, the checkpoint's own offset). The store's identity
  // travels with it.
  std::string EncodeCheckpoint(const StoreUid& uid) const;
  bool DecodeCheckpoint(const char* payload, size_t size, uint64_t limit, StoreUid& uid);
  void CollectSubtree(uint64_t top, std::vector<uint64_t>& out) const;

 private:
  void Place(MessageState m);  // enters the message, replacing an earlier one of its number
  void Remove(uint64_t id);

  std::map<uint64_t, FolderState> folders_;
  std::unordered_map<uint64_t, MessageState> messages_;
  std::unordered_map<uint64_t, std::set<uint64_t>> by_folder_;
  std::set<uint64_t> submitted_;
  std::vector<DamageNote> report_;
  uint64_t next_number_ = 16;
};

PropBag FolderProps(const std::string& name, const std::string& comment);

}  // namespace mapistore
