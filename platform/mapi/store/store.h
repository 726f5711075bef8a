// The local message store: folders and messages kept in one data file that is written only at its end
// (record_format.h). Every operation is one checked record, flushed before the call returns, so that a crash
// leaves the store as before or after it; a record that a crash cut short at the end of the file is dropped.
// A checkpoint of the whole live state, written now and then, lets an open read only the records after it.
//
// Damage costs at most what the damaged bytes held. An open reads around it; a writable open then keeps the
// damaged file aside (STORE.BAD), writes the store again from everything that still checks, and holds a report
// of what was lost for as long as the kept file is there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "entry_id.h"
#include "message_content.h"
#include "store_file.h"
#include "store_source.h"
#include "store_state.h"

namespace mapistore {

class StoreListener {
 public:
  virtual void OnFolderChange(Change change, uint64_t folder_id, uint64_t parent_id) = 0;
  virtual void OnMessageChange(Change change, uint64_t message_id, uint64_t folder_id) = 0;
  virtual void OnNewMail(uint64_t message_id, uint64_t folder_id) {}

 protected:
  ~StoreListener() = default;
};

class Store {
 public:
  // Opens the store in the directory, creating it (root, IN-TRAY, OUT-TRAY, SENT) when it is new. A store of
  // the first layout is written again in this one at its first writable open, its old file kept as STORE.V1.
  // Writable: MAPI_E_BUSY while another process has it open for writing. MAPI_W_ERRORS_RETURNED: open, with a
  // damage report (DamageReport). MAPI_E_CORRUPT_DATA: nothing of the file can be read as a store; it is left
  // as it is.
  static SCODE Open(const std::string& directory, bool writable, std::unique_ptr<Store>& out);
  // Reads a data file image as a store, touching no file (the fuzz target's entry); `out` gets the store.
  static SCODE Verify(const std::string& image, std::unique_ptr<Store>* out = nullptr);

  const StoreUid& uid() const { return uid_; }
  bool writable() const { return lock_ != nullptr; }
  std::string EntryIdOf(ObjectKind kind, uint64_t number) const;
  // The object an identifier of this store names; false for another store's or a malformed one.
  bool Resolve(const void* entry_id, size_t size, ObjectKind& kind, uint64_t& number) const;

  const FolderState* folder(uint64_t id) const { return state_.folder(id); }
  std::vector<uint64_t> Children(uint64_t folder_id) const { return state_.Children(folder_id); }
  const std::set<uint64_t>& MessagesIn(uint64_t folder_id) const { return state_.MessagesIn(folder_id); }
  int Depth(uint64_t folder_id) const { return state_.Depth(folder_id); }
  bool InSubtree(uint64_t folder_id, uint64_t top) const { return state_.InSubtree(folder_id, top); }
  uint64_t receive_folder() const;
  // Messages in folders whose flags hold MSGFLAG_SUBMIT: the spooler's queue, kept as the store changes.
  const std::set<uint64_t>& Submitted() const { return state_.submitted(); }

  SCODE CreateFolder(uint64_t parent, const std::string& name, const std::string& comment, uint64_t& id);
  SCODE SetFolderProps(uint64_t id, const PropBag& props);
  SCODE CopyFolder(uint64_t id, uint64_t dest_parent, const std::string& new_name, bool move);
  SCODE DeleteFolder(uint64_t parent, uint64_t id, uint32_t flags);
  SCODE SaveContentsSort(uint64_t id, const std::vector<SortKey>& keys, bool subtree);

  const MessageState* message(uint64_t id) const { return state_.message(id); }
  uint64_t NewMessageNumber();
  // The message's summary, read from the file when first asked for (empty when unreadable); it may hold the
  // row columns too.
  const PropBag& Summary(uint64_t id) const;
  // The message's row for tables: its summary, PR_ENTRYID, PR_PARENT_ENTRYID and PR_OBJECT_TYPE. Rows share
  // what the store holds.
  PropBag Row(uint64_t id) const;
  // Reads the summaries of these messages at once (a folder's table).
  void LoadSummaries(const std::set<uint64_t>& ids) const;
  SCODE LoadContent(uint64_t id, MessageContent& out) const;
  // Creates or replaces the message; a held message may go into its folder this way (when its content is
  // what the held save wrote, by a move that is not flushed: a crash before it leaves the mail held, and
  // the next open delivers it). New mail fires when `delivered` and it lands in the receive folder.
  SCODE SaveMessage(uint64_t id, uint64_t folder, const MessageContent& content, bool delivered);
  // Messages not in `from` are skipped (MAPI_W_ERRORS_RETURNED); the rest move or copy in one record.
  SCODE CopyMessages(uint64_t from, const std::vector<uint64_t>& ids, uint64_t to, bool move, uint32_t& done);
  SCODE DeleteMessages(uint64_t from, const std::vector<uint64_t>& ids, uint32_t& done);

  // What damage the store has met, for people: for each damaged file kept aside a first line that names it,
  // then a line for each thing lost or found damaged. Empty when there is none.
  std::vector<std::string> DamageReport() const;
  // Reads the whole file: every record, and every message's summary and content; what does not check joins
  // the report (damage in bytes the store no longer needs as well). True when all check.
  bool CheckWholeFile() const;

  void AddListener(StoreListener* l) { listeners_.insert(l); }
  void RemoveListener(StoreListener* l) { listeners_.erase(l); }

  ~Store();

 private:
  enum class Rewrite { kCompaction, kDamage, kUpgrade };
  struct Replayed;

  Store() = default;
  bool HoldsMessages(uint64_t id) const { return state_.HoldsMessages(id); }
  SCODE Load();
  SCODE Create();
  SCODE LoadLegacy();
  SCODE Replay(Replayed& result);
  bool LoadCheckpoint(uint64_t at, uint64_t& end);
  void ReplayRecord(const char* payload, size_t size, uint64_t at);
  void ApplyRead(Op& op, uint64_t at);
  SCODE AfterWritableOpen(const Replayed& result);
  SCODE DeliverHeldMessages();
  // A held message's receipt, written for the transport that a crash caught before it wrote it (message_rules.h).
  void KeepReceiptOf(uint64_t id);
  SCODE DropAnsweredReports();
  SCODE Commit(std::vector<Op>& ops, bool flush = true);
  bool AppendRecord(const std::string& record, bool flush);
  void MaybeCheckpoint();
  void WriteCheckpoint();
  std::string SummariesSection(std::vector<std::pair<uint64_t, Blob>>& moved);
  uint64_t SummariesOutsideTheSections() const;
  // The record, at `at`, of the summaries that no section holds; `moved` gets where each of them is in it.
  // `bytes_of` gives a summary as stored, or false (it then stays where it is).
  static std::string SummarySection(const StoreState& state, uint64_t at, uint64_t checkpoint_at,
                                    const std::function<bool(const MessageState&, std::string&)>& bytes_of,
                                    std::vector<std::pair<uint64_t, Blob>>& moved);
  void MaybeCompact();
  SCODE RewriteFile(Rewrite why);
  bool ReadBlob(const Blob& blob, std::string& out) const;
  size_t NoteDamage(const std::string& line) const;  // gives the line's place in the report
  std::string SubjectIfKnown(const MessageState& m) const;
  void AddRowColumns(const MessageState& m, PropBag& bag) const;
  std::string KeptName(Rewrite why) const;
  std::string PathOf(const std::string& name) const;
  static Op PutFolderOp(const FolderState& f);
  void Fire(const std::vector<StoreEvent>& events);
  bool NameTaken(uint64_t parent, const std::string& name, uint64_t except) const;
  bool IsWhatTheHeldSaveWrote(const MessageState& held, const std::string& content) const;
  std::vector<uint64_t> PresentIn(uint64_t from, const std::vector<uint64_t>& ids, bool& skipped) const;
  SCODE CommitMessageOps(std::vector<Op>& ops, bool skipped, uint32_t& done);

  std::string directory_;
  std::unique_ptr<StoreLock> lock_;
  std::unique_ptr<StoreFile> file_;
  std::string image_;  // Verify's bytes
  std::unique_ptr<Source> source_;
  StoreUid uid_;
  StoreState state_;
  mutable std::vector<std::string> found_;  // damage met in this run that no kept file holds yet
  std::set<StoreListener*> listeners_;
  bool broken_ = false;         // a write failed and could not be undone: no further writes
  bool legacy_ = false;         // read from a file of the first layout
  uint64_t checkpoint_at_ = 0;  // the newest checkpoint's record, 0: none
  uint64_t checkpoint_end_ = 0;
  uint64_t checkpoint_size_ = 0;  // of the newest checkpoint's payload
  uint64_t records_since_checkpoint_ = 0;
  uint64_t summaries_outside_ = 0;             // saves whose summaries no section holds
  uint64_t next_compaction_check_ = 8u << 20;  // the file size at which compaction is next considered
};

// The message's summary for tables: long strings cut to 255 bytes, long binary values left out.
PropBag Summarize(const PropBag& props);

// Test seam: the record bytes after a checkpoint before the next one is written, and the saves after which a
// checkpoint gathers the summaries again (0: the built-in amounts).
void SetCheckpointGap(uint64_t bytes, uint64_t saves = 0);

}  // namespace mapistore
