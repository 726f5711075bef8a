// Opening, reading and writing the data file: the replay of records after the newest checkpoint, damage and
// torn records, commits, checkpoints, and writing the whole store again (compaction, after damage, and from the
// first layout).
#include "store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <unordered_map>

#include "crc32.h"
#include "legacy_format.h"
#include "message_rules.h"
#include "record_format.h"
#include "store_damage.h"

namespace mapistore {
namespace {

const char kMagic[8] = {'C', 'V', 'M', 'S', 'T', 'O', 'R', '2'};
constexpr uint32_t kVersion = 2;
constexpr size_t kHeaderCopy = 32;  // magic, version, store identity, check; the header holds it twice
constexpr size_t kHeaderSize = 2 * kHeaderCopy;
constexpr uint64_t kCheckpointGap = 8u << 20;  // record bytes after a checkpoint before the next one
uint64_t checkpoint_gap = kCheckpointGap;
constexpr uint64_t kCheckpointRecords = 20000;
constexpr uint64_t kSummariesApart = 1000;  // summaries outside every section before a checkpoint gathers them
uint64_t summaries_apart = kSummariesApart;
constexpr size_t kRewriteBuffer = 4u << 20;

const char kDataFile[] = "STORE.DAT";
const char kNewFile[] = "STORE.NEW";
const char kLockFile[] = "STORE.LCK";

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  char last = dir.back();
  return dir + (last == '\\' || last == '/' ? "" : "/") + name;
}

std::string MakeHeader(const StoreUid& uid) {
  ByteWriter w;
  w.Raw(std::string(kMagic, sizeof(kMagic)));
  w.U32(kVersion);
  w.Raw(std::string(reinterpret_cast<const char*>(uid.b), sizeof(uid.b)));
  w.U32(Crc32(w.data().data(), w.data().size()));
  std::string copy = w.take();
  return copy + copy;
}

bool ParseHeaderCopy(const std::string& h, size_t at, StoreUid& uid) {
  if (h.size() < at + kHeaderCopy || memcmp(h.data() + at, kMagic, sizeof(kMagic)) != 0) return false;
  ByteReader r(h.data() + at, kHeaderCopy);
  uint32_t version, crc;
  r.Skip(sizeof(kMagic));
  r.U32(version);
  r.Skip(sizeof(uid.b));
  r.U32(crc);
  if (version != kVersion || crc != Crc32(h.data() + at, kHeaderCopy - 4)) return false;
  memcpy(uid.b, h.data() + at + 12, sizeof(uid.b));
  return true;
}

StoreUid NewUid() {
  std::random_device rd;
  std::seed_seq seed{rd(), rd(), rd(),
                     static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
  std::mt19937 gen(seed);
  StoreUid uid;
  for (uint8_t& b : uid.b) b = static_cast<uint8_t>(gen());
  return uid;
}

// A summary as a record holds it: without the row columns a table adds.
std::string StoredSummary(const PropBag& summary) {
  PropBag pure = summary;
  for (uint32_t tag : {PR_ENTRYID, PR_PARENT_ENTRYID, PR_OBJECT_TYPE}) pure.Erase(PROP_ID(tag));
  ByteWriter w;
  WriteBag(w, pure);
  return w.take();
}

void PlaceBlobs(std::vector<Op>& ops, uint64_t payload_at) {
  for (Op& op : ops)
    if (op.code == kPutMessage) {
      op.summary_blob.at += payload_at;
      op.content_blob.at += payload_at;
    }
}

}  // namespace

void SetCheckpointGap(uint64_t bytes, uint64_t saves) {
  checkpoint_gap = bytes ? bytes : kCheckpointGap;
  summaries_apart = saves ? saves : kSummariesApart;
}

struct Store::Replayed {
  bool torn = false;
  uint64_t torn_at = 0;
};

SCODE Store::Open(const std::string& directory, bool writable, std::unique_ptr<Store>& out) {
  std::unique_ptr<Store> s(new Store());
  s->directory_ = directory;
  if (writable) {
    SCODE sc = StoreLock::Acquire(JoinPath(directory, kLockFile), s->lock_);
    if (sc != S_OK) return sc;
    std::remove(JoinPath(directory, kNewFile).c_str());  // left by a rewrite that did not finish
  }
  SCODE sc = StoreFile::Open(JoinPath(directory, kDataFile), writable, s->file_);
  if (sc != S_OK) return sc;
  s->source_.reset(new FileSource(*s->file_));
  sc = s->Load();
  if (MapiFailed(sc)) return sc;
  out = std::move(s);
  return out->DamageReport().empty() ? S_OK : MAPI_W_ERRORS_RETURNED;
}

SCODE Store::Verify(const std::string& image, std::unique_ptr<Store>* out) {
  std::unique_ptr<Store> s(new Store());
  s->image_ = image;
  s->source_.reset(new ImageSource(s->image_));
  if (image.empty()) return MAPI_E_CORRUPT_DATA;
  SCODE sc = s->Load();
  if (MapiFailed(sc)) return sc;
  sc = s->DamageReport().empty() ? S_OK : MAPI_W_ERRORS_RETURNED;
  if (out) *out = std::move(s);
  return sc;
}

SCODE Store::Load() {
  if (source_->size() == 0) return writable() ? Create() : MAPI_E_NOT_FOUND;
  std::string header;
  source_->Read(0, static_cast<size_t>(std::min<uint64_t>(source_->size(), kHeaderSize)), header);
  if (IsLegacyHeader(header)) return LoadLegacy();
  Replayed result;
  SCODE sc = Replay(result);
  if (sc != S_OK || !writable()) return sc;
  return AfterWritableOpen(result);
}

SCODE Store::Create() {
  uid_ = NewUid();
  if (!file_->Append(MakeHeader(uid_)) || !file_->Flush()) return MAPI_E_DISK_ERROR;
  checkpoint_end_ = kHeaderSize;
  std::vector<Op> ops;
  const char* names[] = {"IN-TRAY", "OUT-TRAY", "SENT"};
  uint64_t id = kInTray;
  for (const char* name : names) {
    Op op;
    op.code = kPutFolder;
    op.id = id++;
    op.folder = kRootFolder;
    op.props = FolderProps(name, "");
    ops.push_back(op);
  }
  SCODE sc = Commit(ops);
  if (sc == S_OK) WriteCheckpoint();  // the store's identity in a second place early on
  return sc;
}

// A store of the first layout: read as it is, and written again in this one at a writable open.
SCODE Store::LoadLegacy() {
  state_.Clear();
  legacy_ = true;
  SCODE sc = ReadLegacyStore(*source_, uid_, [this](Op& op) { return state_.Apply(op, nullptr); });
  if (sc != S_OK || !writable()) return sc;
  legacy_ = false;
  sc = RewriteFile(Rewrite::kUpgrade);
  return sc == S_OK ? DeliverHeldMessages() : sc;
}

// The header (either of its copies), then the newest checkpoint that the last record names and the records
// after it; without one, every record from the start.
SCODE Store::Replay(Replayed& result) {
  state_.Clear();
  std::string header;
  source_->Read(0, static_cast<size_t>(std::min<uint64_t>(source_->size(), kHeaderSize)), header);
  StoreUid second;
  bool first_good = ParseHeaderCopy(header, 0, uid_), second_good = ParseHeaderCopy(header, kHeaderCopy, second);
  if (!first_good) uid_ = second;
  bool uid_known = first_good || second_good;
  if (!first_good || !second_good) {
    if (header.size() < kHeaderSize) return MAPI_E_CORRUPT_DATA;
    NoteDamage(DamagedHeaderLine());  // the identity comes from the other copy or from a checkpoint
  }

  uint64_t from = kHeaderSize;
  std::string tail_bytes;
  RecordTail tail;
  checkpoint_end_ = kHeaderSize;
  if (uid_known && source_->size() >= kHeaderSize + kHeadSize + kTailSize &&
      source_->Read(source_->size() - kTailSize, kTailSize, tail_bytes) && ParseTail(tail_bytes.data(), tail) &&
      tail.checkpoint_at >= kHeaderSize && tail.checkpoint_at < source_->size() &&
      !LoadCheckpoint(tail.checkpoint_at, from))
    from = kHeaderSize;

  RecordReader reader(*source_, from);
  std::vector<std::pair<size_t, uint64_t>> saves;  // report lines of damaged saves, with their message
  for (;;) {
    Found f = reader.Next();
    if (f.what == Found::kEnd) break;
    if (f.what == Found::kTorn) {
      result.torn = true;
      result.torn_at = f.at;
      break;
    }
    if (f.what == Found::kDamaged) {
      size_t line = NoteDamage(LostSpanLine(f));
      if (f.head_known && f.kind == kPutMessage) saves.emplace_back(line, f.subject);
      continue;
    }
    if (f.head_damaged || f.tail_damaged) NoteDamage(DamagedFrameLine(f));
    if (f.kind == kSummariesKind) continue;  // copies of what the records before it hold
    if (f.kind == kCheckpointKind) {
      // Everything it holds is in the records before it; it serves as the newest checkpoint from here on, and
      // gives the store's identity when the header has lost it.
      StoreState probe;
      StoreUid uid;
      if (!uid_known && probe.DecodeCheckpoint(f.payload, f.payload_size, f.at, uid)) {
        uid_ = uid;
        uid_known = true;
      }
      if (uid_known) {
        checkpoint_at_ = f.at;
        checkpoint_end_ = f.end;
        checkpoint_size_ = f.payload_size;
        records_since_checkpoint_ = 0;
      }
      continue;
    }
    ReplayRecord(f.payload, f.payload_size, f.at);
    ++records_since_checkpoint_;
  }
  if (!uid_known) return MAPI_E_CORRUPT_DATA;
  // Behind damage, what looks like a write that a crash cut short may be damage as well: it is named too.
  if (result.torn && !found_.empty()) NoteDamage(UnreadableEndLine(result.torn_at, source_->size()));
  for (const auto& save : saves) found_[save.first] += MessageFateText(state_.message(save.second) != nullptr);
  summaries_outside_ = SummariesOutsideTheSections();
  return S_OK;
}

// The summaries that no section holds (copies share theirs).
uint64_t Store::SummariesOutsideTheSections() const {
  std::set<uint64_t> outside;
  for (const auto& m : state_.messages())
    if (!m.second.gathered && m.second.summary.size > 0) outside.insert(m.second.summary.at);
  return outside.size();
}

bool Store::LoadCheckpoint(uint64_t at, uint64_t& end) {
  RecordReader reader(*source_, at);
  Found f = reader.Next();
  StoreUid uid;
  if (f.what != Found::kRecord || f.kind != kCheckpointKind || f.head_damaged ||
      !state_.DecodeCheckpoint(f.payload, f.payload_size, at, uid) || !(uid == uid_)) {
    state_.Clear();
    return false;
  }
  if (f.tail_damaged) NoteDamage(DamagedFrameLine(f));
  checkpoint_at_ = at;
  checkpoint_end_ = end = f.end;
  checkpoint_size_ = f.payload_size;
  records_since_checkpoint_ = 0;
  return true;
}

void Store::ReplayRecord(const char* payload, size_t size, uint64_t at) {
  std::vector<Op> ops;
  if (!DecodeOps(payload, size, at + kHeadSize, ops)) {
    NoteDamage(UnreadableRecordLine(at));
    return;
  }
  for (Op& op : ops) ApplyRead(op, at);
}

// An operation read from the file. What a damaged record lost may make it not fit: a folder it names comes back
// as a placeholder, a save of a message that the lost record had moved replaces it where it is, and anything
// else is reported.
void Store::ApplyRead(Op& op, uint64_t at) {
  if (state_.Apply(op, nullptr)) return;
  bool names_folder = op.code == kPutMessage || op.code == kMoveMessage || op.code == kCopyMessage ||
                      (op.code == kPutFolder && op.id != kRootFolder);
  if (names_folder && op.folder != kHeldMessages && !state_.folder(op.folder)) {
    state_.AddPlaceholderFolder(op.folder);
    NoteDamage(PlaceholderLine(op.folder, state_.folder(op.folder)->props.Text(PR_DISPLAY_NAME)));
    if (state_.Apply(op, nullptr)) return;
  }
  if (op.code == kPutMessage && state_.message(op.id)) {
    Op gone;
    gone.code = kDeleteMessage;
    gone.id = op.id;
    state_.Apply(gone, nullptr);
    if (state_.Apply(op, nullptr)) return;
  }
  NoteDamage(UnappliedLine(op, at));
}

SCODE Store::AfterWritableOpen(const Replayed& result) {
  SCODE sc = S_OK;
  if (!found_.empty())
    sc = RewriteFile(Rewrite::kDamage);
  else if (result.torn && (!file_->Truncate(result.torn_at) || !file_->Flush()))
    sc = MAPI_E_DISK_ERROR;
  if (sc == S_OK) sc = DropAnsweredReports();
  if (sc == S_OK) sc = DeliverHeldMessages();
  return sc;
}

SCODE Store::DeliverHeldMessages() {
  const std::set<uint64_t>& held = MessagesIn(kHeldMessages);
  if (held.empty()) return S_OK;
  for (uint64_t id : std::vector<uint64_t>(held.begin(), held.end())) KeepReceiptOf(id);
  uint32_t done = 0;
  return CopyMessages(kHeldMessages, {held.begin(), held.end()}, receive_folder(), true, done);
}

void Store::KeepReceiptOf(uint64_t id) {
  MessageContent content;
  if (LoadContent(id, content) != S_OK || !content.props.FindTag(PR_RECEIPT)) return;
  if (KeepReceipt(content)) SaveMessage(id, kHeldMessages, content, false);
}

// A report stands while its kept file is there; once the user has removed the file, it is dropped.
SCODE Store::DropAnsweredReports() {
  std::vector<Op> ops(1);
  ops[0].code = kSetReport;
  for (const DamageNote& note : state_.report())
    if (FileExists(PathOf(note.kept_file))) ops[0].report.push_back(note);
  if (ops[0].report.size() == state_.report().size()) return S_OK;
  return Commit(ops);
}

SCODE Store::Commit(std::vector<Op>& ops, bool flush) {
  if (!writable()) return MAPI_E_NO_ACCESS;
  if (broken_) return MAPI_E_DISK_ERROR;
  std::string payload = EncodeOps(ops);
  if (payload.size() > kMaxPayload) return MAPI_E_NOT_ENOUGH_DISK;
  uint64_t at = file_->size();
  if (!AppendRecord(MakeRecord(ops[0].id, payload, checkpoint_at_), flush)) return MAPI_E_DISK_ERROR;
  PlaceBlobs(ops, at + kHeadSize);
  std::vector<StoreEvent> events;
  for (const Op& op : ops) {
    state_.Apply(op, &events);
    summaries_outside_ += op.code == kPutMessage;
  }
  ++records_since_checkpoint_;
  MaybeCheckpoint();
  MaybeCompact();
  Fire(events);
  return S_OK;
}

bool Store::AppendRecord(const std::string& record, bool flush) {
  uint64_t at = file_->size();
  if (file_->Append(record) && (!flush || file_->Flush())) return true;
  // Take the partial record back; when even that fails the store takes no further writes until it is opened
  // again (the next open drops the torn record).
  if (!file_->Truncate(at) || !file_->Flush()) broken_ = true;
  return false;
}

// Once the records after the newest checkpoint would take a while to read, a new checkpoint holds the live
// state. A failure leaves the older one in use.
void Store::MaybeCheckpoint() {
  if (file_->size() - checkpoint_end_ < std::max(checkpoint_gap, 8 * checkpoint_size_) &&
      records_since_checkpoint_ < kCheckpointRecords)
    return;
  WriteCheckpoint();
}

// Once enough saves have their summaries in their own records, those summaries first, in one record that the
// checkpoint points into, so that a table reads them in few reads; it is flushed before the checkpoint that
// names it is written.
void Store::WriteCheckpoint() {
  if (broken_) return;
  std::vector<std::pair<uint64_t, Blob>> moved;
  std::string section;
  if (summaries_outside_ >= summaries_apart) {
    section = SummariesSection(moved);
    if (!section.empty() && !AppendRecord(section, true)) return;
    for (const auto& m : moved) state_.MoveSummary(m.first, m.second);
    if (!section.empty()) summaries_outside_ = 0;
  }
  std::string payload = state_.EncodeCheckpoint(uid_);
  uint64_t at = file_->size();
  if (payload.size() > kMaxPayload || !AppendRecord(MakeRecord(0, payload, at), true)) return;
  checkpoint_at_ = at;
  checkpoint_end_ = file_->size();
  checkpoint_size_ = payload.size();
  records_since_checkpoint_ = 0;
}

// The summaries that no section holds yet, read where they are (or taken from memory), as one record at the
// end.
std::string Store::SummariesSection(std::vector<std::pair<uint64_t, Blob>>& moved) {
  std::vector<ByteRange> ranges;
  std::vector<uint64_t> places;
  std::set<uint64_t> seen;
  for (const auto& entry : state_.messages()) {
    const MessageState& m = entry.second;
    if (!m.cached && !m.gathered && m.summary.size > 0 && seen.insert(m.summary.at).second) {
      ranges.push_back(ByteRange{m.summary.at, m.summary.size});
      places.push_back(m.summary.at);
    }
  }
  std::unordered_map<uint64_t, std::string> read;  // by where the summary is now
  source_->ReadEach(ranges, [&](size_t i, const char* data) { read[places[i]].assign(data, ranges[i].size); });
  auto bytes_of = [&](const MessageState& m, std::string& out) {
    if (m.cached) {
      out = StoredSummary(*m.cached);
      return true;
    }
    auto it = read.find(m.summary.at);
    if (it == read.end() || Crc32(it->second.data(), it->second.size()) != m.summary.check) return false;
    out = it->second;
    return true;
  };
  return SummarySection(state_, file_->size(), checkpoint_at_, bytes_of, moved);
}

std::string Store::SummarySection(const StoreState& state, uint64_t at, uint64_t checkpoint_at,
                                  const std::function<bool(const MessageState&, std::string&)>& bytes_of,
                                  std::vector<std::pair<uint64_t, Blob>>& moved) {
  std::map<uint64_t, const MessageState*> sorted;
  for (const auto& m : state.messages()) sorted[m.first] = &m.second;
  std::string payload(1, static_cast<char>(kSummariesKind));
  std::unordered_map<uint64_t, Blob> placed;  // copies share their summary: by where it was
  std::string bytes;
  for (const auto& entry : sorted) {
    const MessageState& m = *entry.second;
    if (m.gathered) continue;
    bool shared = m.summary.size > 0 && placed.count(m.summary.at);
    if (shared) {
      moved.emplace_back(m.id, placed[m.summary.at]);
      continue;
    }
    if (!bytes_of(m, bytes)) continue;
    Blob blob{at + kHeadSize + payload.size(), static_cast<uint32_t>(bytes.size()), Crc32(bytes.data(), bytes.size())};
    payload += bytes;
    if (m.summary.size > 0) placed[m.summary.at] = blob;
    moved.emplace_back(m.id, blob);
  }
  if (moved.empty() || payload.size() > kMaxPayload) {
    moved.clear();
    return std::string();
  }
  return MakeRecord(0, payload, checkpoint_at);
}

// The file holds every version ever written; once it is more than twice what the store holds now (and
// large), the live state is written to a new file that replaces the old one in one step. A failure leaves
// the old file in use; the operation that was committed stands either way.
void Store::MaybeCompact() {
  if (file_->size() < next_compaction_check_) return;
  next_compaction_check_ = file_->size() + file_->size() / 4;
  uint64_t live = kHeaderSize + checkpoint_size_;
  std::set<uint64_t> blobs;
  for (const auto& m : state_.messages())
    if (blobs.insert(m.second.content.at).second) live += m.second.content.size + m.second.summary.size + 128;
  if (file_->size() > 2 * live) RewriteFile(Rewrite::kCompaction);
}

std::string Store::KeptName(Rewrite why) const {
  const char* first = why == Rewrite::kUpgrade ? "STORE.V1" : "STORE.BAD";
  char letter = why == Rewrite::kUpgrade ? 'V' : 'B';
  if (!FileExists(PathOf(first))) return first;
  for (int n = 1; n < 100; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "STORE.%c%02d", letter, n);
    if (!FileExists(PathOf(name))) return name;
  }
  return std::string();
}

std::string Store::PathOf(const std::string& name) const { return JoinPath(directory_, name); }

// Writes the live state to a new file that then replaces the data file: folders, every message whose content
// checks (copies that share content stay copies), the damage report, and a checkpoint. After damage (met at
// the open, or now while reading the contents) the old file is kept aside first, and the report names it; from
// the first layout the old file is kept as it is.
SCODE Store::RewriteFile(Rewrite why) {
  std::string path = PathOf(kDataFile), fresh_path = PathOf(kNewFile);
  std::remove(fresh_path.c_str());
  std::unique_ptr<StoreFile> out;
  if (StoreFile::Open(fresh_path, true, out) != S_OK) return MAPI_E_DISK_ERROR;
  StoreState fresh;
  fresh.ReserveNumber(state_.next_number());
  std::string buffer = MakeHeader(uid_);
  bool ok = true;
  auto add = [&](std::vector<Op>& ops) {
    std::string payload = EncodeOps(ops);
    uint64_t at = out->size() + buffer.size();
    PlaceBlobs(ops, at + kHeadSize);
    buffer += MakeRecord(ops[0].id, payload, 0);
    for (const Op& op : ops) fresh.Apply(op, nullptr);
    if (buffer.size() >= kRewriteBuffer) {
      ok = ok && out->Append(buffer);
      buffer.clear();
    }
  };

  std::vector<Op> ops;
  std::vector<uint64_t> order{kRootFolder};  // parents before children
  for (size_t i = 0; i < order.size(); ++i)
    for (uint64_t child : Children(order[i])) order.push_back(child);
  for (uint64_t id : order) ops.push_back(PutFolderOp(*folder(id)));
  add(ops);

  std::map<uint64_t, const MessageState*> sorted;
  for (const auto& m : state_.messages()) sorted[m.first] = &m.second;
  std::unordered_map<uint64_t, uint64_t> first_with_content;
  std::unordered_map<uint64_t, std::string> written;  // the summaries, by where they are in the new file
  for (const auto& entry : sorted) {
    if (!ok) break;
    const MessageState& m = *entry.second;
    ops.assign(1, Op());
    Op& op = ops[0];
    op.id = m.id;
    op.folder = m.folder;
    auto shared = first_with_content.find(m.content.at);
    if (shared != first_with_content.end() && m.folder != kHeldMessages) {
      op.code = kCopyMessage;
      op.other = shared->second;
      add(ops);
      continue;
    }
    if (!ReadBlob(m.content, op.content)) {
      NoteDamage(DamagedContentLine(m.id, SubjectIfKnown(m), m.content.at, true));
      continue;
    }
    op.code = kPutMessage;
    op.flags = m.flags;
    op.summary_bag = m.cached;
    if (!op.summary_bag) {
      LoadSummaries({m.id});
      op.summary_bag = m.cached;
    }
    op.summary = StoredSummary(*op.summary_bag);
    op.summary_bag.reset();  // tables read it again from the new file
    add(ops);
    written[ops[0].summary_blob.at] = ops[0].summary;
    if (m.folder != kHeldMessages) first_with_content[m.content.at] = m.id;
  }

  bool keep_aside = why == Rewrite::kUpgrade || !found_.empty();
  std::string kept = keep_aside ? KeptName(why == Rewrite::kUpgrade ? why : Rewrite::kDamage) : std::string();
  ops.assign(1, Op());
  ops[0].code = kSetReport;
  ops[0].report = state_.report();
  if (why != Rewrite::kUpgrade && !found_.empty()) ops[0].report.push_back(DamageNote{kept, found_});
  if (!ops[0].report.empty()) add(ops);

  std::vector<std::pair<uint64_t, Blob>> moved;
  std::string section = SummarySection(
      fresh, out->size() + buffer.size(), 0,
      [&](const MessageState& m, std::string& bytes) {
        auto it = written.find(m.summary.at);
        if (it == written.end()) return false;
        bytes = it->second;
        return true;
      },
      moved);
  for (const auto& m : moved) fresh.MoveSummary(m.first, m.second);
  buffer += section;
  ok = ok && (!keep_aside || !kept.empty()) && out->Append(buffer) && out->Flush();
  buffer.clear();
  uint64_t checkpoint_at = out->size();
  std::string checkpoint = fresh.EncodeCheckpoint(uid_);
  ok = ok && out->Append(MakeRecord(0, checkpoint, checkpoint_at)) && out->Flush();
  out.reset();
  if (!ok || (!kept.empty() && !KeepAside(path, PathOf(kept)))) {
    std::remove(fresh_path.c_str());
    return MAPI_E_DISK_ERROR;
  }
  // The data file is closed while it is replaced (the lock file still keeps other writers out).
  source_.reset();
  file_.reset();
  bool replaced = ReplaceFile(fresh_path, path);
  if (!replaced) std::remove(fresh_path.c_str());
  if (StoreFile::Open(path, true, file_) != S_OK) {
    broken_ = true;
    return MAPI_E_DISK_ERROR;
  }
  source_.reset(new FileSource(*file_));
  if (!replaced) return MAPI_E_DISK_ERROR;
  state_ = std::move(fresh);
  if (why != Rewrite::kUpgrade) found_.clear();
  checkpoint_at_ = checkpoint_at;
  checkpoint_end_ = file_->size();
  checkpoint_size_ = checkpoint.size();
  records_since_checkpoint_ = 0;
  summaries_outside_ = 0;
  next_compaction_check_ = file_->size() * 2;
  return S_OK;
}

bool Store::ReadBlob(const Blob& blob, std::string& out) const {
  return blob.size > 0 && source_->Read(blob.at, blob.size, out) && Crc32(out.data(), out.size()) == blob.check;
}

size_t Store::NoteDamage(const std::string& line) const {
  auto known = std::find(found_.begin(), found_.end(), line);
  if (known != found_.end()) return static_cast<size_t>(known - found_.begin());
  found_.push_back(line);
  return found_.size() - 1;
}

std::string Store::SubjectIfKnown(const MessageState& m) const { return m.cached ? m.cached->Text(PR_SUBJECT) : ""; }

std::vector<std::string> Store::DamageReport() const {
  std::vector<std::string> out;
  for (const DamageNote& note : state_.report()) {
    out.push_back(KeptFileLine(PathOf(note.kept_file)));
    out.insert(out.end(), note.lines.begin(), note.lines.end());
  }
  if (!found_.empty()) {
    out.push_back(DamagedFileLine(PathOf(kDataFile)));
    out.insert(out.end(), found_.begin(), found_.end());
  }
  return out;
}

void Store::AddRowColumns(const MessageState& m, PropBag& bag) const {
  bag.Set(Prop::Binary(PR_ENTRYID, EntryIdOf(ObjectKind::Message, m.id)));
  bag.Set(Prop::Binary(PR_PARENT_ENTRYID, EntryIdOf(ObjectKind::Folder, m.folder)));
  bag.Set(Prop::Number(PR_OBJECT_TYPE, MAPI_MESSAGE));
}

PropBag Store::Row(uint64_t id) const {
  const MessageState* m = message(id);
  if (!m) return PropBag();
  if (!m->cached) LoadSummaries({id});
  const PropBag& held = *m->cached;
  const Prop* entry = held.FindTag(PR_ENTRYID);
  const Prop* parent = held.FindTag(PR_PARENT_ENTRYID);
  if (entry && parent && entry->bytes == EntryIdOf(ObjectKind::Message, id) &&
      parent->bytes == EntryIdOf(ObjectKind::Folder, m->folder))
    return held;
  // First listed, moved since, or a copy sharing another's summary.
  auto row = std::make_shared<PropBag>(held);
  AddRowColumns(*m, *row);
  m->cached = row;
  return *row;
}

const PropBag& Store::Summary(uint64_t id) const {
  static const PropBag none;
  const MessageState* m = message(id);
  if (!m) return none;
  if (!m->cached) LoadSummaries({id});
  return m->cached ? *m->cached : none;
}

// Summaries are read in one go (copies share theirs). One that does not check is made again from the
// message's content; when that does not check either, the message has an empty summary and is reported.
void Store::LoadSummaries(const std::set<uint64_t>& ids) const {
  std::vector<const MessageState*> wanted;
  std::vector<ByteRange> ranges;
  std::unordered_map<uint64_t, size_t> first_at;  // copies share their summary: the first to want it reads it
  std::vector<size_t> shares;                     // for each wanted message, the one whose summary it takes
  for (uint64_t id : ids) {
    const MessageState* m = message(id);
    if (!m || m->cached) continue;
    auto first = m->summary.size ? first_at.emplace(m->summary.at, wanted.size()).first : first_at.end();
    shares.push_back(first == first_at.end() ? wanted.size() : first->second);
    wanted.push_back(m);
    ranges.push_back(ByteRange{m->summary.at, shares.back() == wanted.size() - 1 ? m->summary.size : 0});
  }
  if (wanted.empty()) return;
  std::vector<std::shared_ptr<PropBag>> bags(wanted.size());
  source_->ReadEach(ranges, [&](size_t i, const char* data) {
    const MessageState& m = *wanted[i];
    if (shares[i] != i || m.summary.size == 0 || Crc32(data, m.summary.size) != m.summary.check) return;
    auto bag = std::make_shared<PropBag>();
    ByteReader r(data, m.summary.size);
    if (ReadBag(r, *bag, 3) && r.at_end()) bags[i] = std::move(bag);
  });
  for (size_t i = 0; i < wanted.size(); ++i) {
    const MessageState& m = *wanted[i];
    std::shared_ptr<PropBag> bag = bags[shares[i]];
    if (shares[i] == i) {
      if (!bag) {
        // The summary does not check: made again from the content; empty when that does not check either.
        bag = std::make_shared<PropBag>();
        MessageContent content;
        if (LoadContent(m.id, content) == S_OK) {
          *bag = Summarize(content.props);
          NoteDamage(DamagedSummaryLine(m.id, m.summary.at));
        }
        bags[i] = bag;
      }
      AddRowColumns(m, *bag);  // read for a table, mostly: the row is ready
    }
    m.cached = bag;
  }
}

SCODE Store::LoadContent(uint64_t id, MessageContent& out) const {
  const MessageState* m = message(id);
  if (!m) return MAPI_E_NOT_FOUND;
  std::string data;
  if (!ReadBlob(m->content, data) || !ParseContent(data, out)) {
    NoteDamage(DamagedContentLine(id, SubjectIfKnown(*m), m->content.at, false));
    return MAPI_E_CORRUPT_DATA;
  }
  if (m->folder != kHeldMessages) out.props.Erase(PROP_ID(PR_RECEIPT));  // delivered: the transport has it
  return S_OK;
}

bool Store::CheckWholeFile() const {
  size_t before = found_.size();
  RecordReader reader(*source_, kHeaderSize);
  for (Found f = legacy_ ? Found() : reader.Next(); f.what != Found::kEnd && f.what != Found::kTorn;
       f = reader.Next()) {
    if (f.what == Found::kDamaged)
      NoteDamage(LostSpanLine(f));
    else if (f.head_damaged || f.tail_damaged)
      NoteDamage(DamagedFrameLine(f));
  }
  std::map<uint64_t, const MessageState*> sorted;
  for (const auto& m : state_.messages()) sorted[m.first] = &m.second;
  std::string data;
  for (const auto& entry : sorted) {
    const MessageState& m = *entry.second;
    if (!ReadBlob(m.content, data)) NoteDamage(DamagedContentLine(m.id, SubjectIfKnown(m), m.content.at, false));
    if (m.summary.size > 0 && !ReadBlob(m.summary, data)) {
      m.cached.reset();
      LoadSummaries({m.id});
    }
  }
  return found_.size() == before;
}

Store::~Store() = default;

}  // namespace mapistore
