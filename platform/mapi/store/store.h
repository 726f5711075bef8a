// The local message store: folders and messages kept in one append-only data file. Every operation is one
// checksummed record, flushed before the call returns; replaying the records at open rebuilds the state, and
// a record torn by a crash at the end of the file is dropped, so the store is always as before or after an
// operation.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "entry_id.h"
#include "message_content.h"
#include "store_file.h"

namespace mapistore {

struct SortKey {
  uint32_t tag = 0;
  uint32_t order = 0;  // TABLE_SORT_ASCEND or TABLE_SORT_DESCEND
};

struct FolderState {
  uint64_t id = 0;
  uint64_t parent = 0;  // 0 for the root
  PropBag props;        // PR_DISPLAY_NAME, PR_COMMENT and what callers set
  std::vector<SortKey> contents_sort;
};

struct MessageState {
  uint64_t id = 0;
  uint64_t folder = 0;
  PropBag summary;          // the properties with long values left out, for tables
  uint64_t content_at = 0;  // the serialized content in the data file
  uint32_t content_size = 0;
};

enum class Change { Added, Modified, Removed };

class StoreListener {
 public:
  virtual void OnFolderChange(Change change, uint64_t folder_id, uint64_t parent_id) = 0;
  virtual void OnMessageChange(Change change, uint64_t message_id, uint64_t folder_id) = 0;
  virtual void OnNewMail(uint64_t message_id, uint64_t folder_id) {}

 protected:
  ~StoreListener() = default;
};

constexpr uint64_t kRootFolder = 1;
constexpr uint64_t kInTray = 2;
// Inbound mail that a transport has saved and the spooler has not yet delivered: kept in the file, listed by
// no folder. What a crash leaves here goes into the receive folder when the store next opens for writing.
constexpr uint64_t kHeldMessages = 0;

class Store {
 public:
  // Opens the store in the directory, creating it (root, IN-TRAY, OUT-TRAY, SENT) when it is new.
  // Writable: MAPI_E_BUSY while another process has it open for writing. A damaged file gives
  // MAPI_E_CORRUPT_DATA and is left as it is.
  static SCODE Open(const std::string& directory, bool writable, std::unique_ptr<Store>& out);
  // Checks a data file image without touching any file (the fuzz target's entry).
  static SCODE Verify(const std::string& image);

  const StoreUid& uid() const { return uid_; }
  bool writable() const { return lock_ != nullptr; }
  std::string EntryIdOf(ObjectKind kind, uint64_t number) const;
  // The object an identifier of this store names; false for another store's or a malformed one.
  bool Resolve(const void* entry_id, size_t size, ObjectKind& kind, uint64_t& number) const;

  const FolderState* folder(uint64_t id) const;
  std::vector<uint64_t> Children(uint64_t folder_id) const;
  const std::set<uint64_t>& MessagesIn(uint64_t folder_id) const;
  int Depth(uint64_t folder_id) const;
  bool InSubtree(uint64_t folder_id, uint64_t top) const;
  uint64_t receive_folder() const;

  SCODE CreateFolder(uint64_t parent, const std::string& name, const std::string& comment, uint64_t& id);
  SCODE SetFolderProps(uint64_t id, const PropBag& props);
  SCODE CopyFolder(uint64_t id, uint64_t dest_parent, const std::string& new_name, bool move);
  SCODE DeleteFolder(uint64_t parent, uint64_t id, uint32_t flags);
  SCODE SaveContentsSort(uint64_t id, const std::vector<SortKey>& keys, bool subtree);

  const MessageState* message(uint64_t id) const;
  uint64_t NewMessageNumber() { return next_number_++; }
  SCODE LoadContent(uint64_t id, MessageContent& out) const;
  // Creates or replaces the message; a held message may go into its folder this way. New mail fires when
  // `delivered` and it lands in the receive folder.
  SCODE SaveMessage(uint64_t id, uint64_t folder, const MessageContent& content, bool delivered);
  // Messages not in `from` are skipped (MAPI_W_ERRORS_RETURNED); the rest move or copy in one record.
  SCODE CopyMessages(uint64_t from, const std::vector<uint64_t>& ids, uint64_t to, bool move, uint32_t& done);
  SCODE DeleteMessages(uint64_t from, const std::vector<uint64_t>& ids, uint32_t& done);

  void AddListener(StoreListener* l) { listeners_.insert(l); }
  void RemoveListener(StoreListener* l) { listeners_.erase(l); }

  ~Store();

 public:
  class Source;

 private:
  enum OpCode : uint8_t { kPutFolder = 1, kDeleteFolder, kPutMessage, kMoveMessage, kCopyMessage, kDeleteMessage };
  struct Op {
    OpCode code = kPutFolder;
    uint64_t id = 0;
    uint64_t other = 0;   // copy: the source message
    uint64_t folder = 0;  // put folder: the parent; messages: the folder
    PropBag props;        // folder properties, or the message summary
    std::vector<SortKey> sort;
    std::string content;  // put message: the serialized content (empty when read back at open)
    uint32_t content_size = 0;
  };
  struct Event {
    enum Kind { FolderEvent, MessageEvent, NewMailEvent } kind;
    Change change;
    uint64_t id;
    uint64_t container;
  };
  static void EncodeOp(ByteWriter& w, const Op& op);
  static bool DecodeOp(ByteReader& r, Op& op, size_t& content_offset);
  // Replays the records of a data file or image; `repair` truncates a torn last record.
  SCODE Replay(const Source& source, bool repair);
  Store() = default;
  SCODE Load();
  SCODE DeliverHeldMessages();
  // A held message's receipt, written for the transport that a crash caught before it wrote it (message_rules.h).
  void KeepReceiptOf(uint64_t id);
  // A folder, or the place of held inbound mail.
  bool HoldsMessages(uint64_t id) const { return id == kHeldMessages || folder(id); }
  SCODE Commit(std::vector<Op>& ops);
  static Op PutFolderOp(const FolderState& f);  // writes the folder as it is
  static std::string EncodeRecord(std::vector<Op>& ops, std::vector<size_t>& content_offsets);
  void MaybeCompact();
  void Compact();
  bool WriteLiveState(StoreFile& out) const;
  bool Apply(const Op& op, uint64_t content_at, std::vector<Event>* events);
  void Fire(const std::vector<Event>& events);
  bool NameTaken(uint64_t parent, const std::string& name, uint64_t except) const;
  void CollectSubtree(uint64_t top, std::vector<uint64_t>& out) const;
  std::vector<uint64_t> PresentIn(uint64_t from, const std::vector<uint64_t>& ids, bool& skipped) const;
  SCODE CommitMessageOps(std::vector<Op>& ops, bool skipped, uint32_t& done);

  std::string directory_;
  std::unique_ptr<StoreLock> lock_;
  std::unique_ptr<StoreFile> file_;
  StoreUid uid_;
  uint64_t next_number_ = 16;
  std::map<uint64_t, FolderState> folders_;
  std::unordered_map<uint64_t, MessageState> messages_;
  std::unordered_map<uint64_t, std::set<uint64_t>> by_folder_;
  std::set<StoreListener*> listeners_;
  bool broken_ = false;
  uint64_t next_compaction_check_ = 8u << 20;  // the file size at which compaction is next considered   // a write
                                               // failed and could not be undone: no further writes
};

// The message's summary for tables: long strings cut to 255 bytes, long binary values left out.
PropBag Summarize(const PropBag& props);

}  // namespace mapistore
