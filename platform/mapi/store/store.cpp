#include "store.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <random>

#include "crc32.h"
#include "message_rules.h"

namespace mapistore {
namespace {

const char kMagic[8] = {'C', 'V', 'M', 'S', 'T', 'O', 'R', '1'};
constexpr size_t kHeaderSize = 32;  // magic, version, store identity, checksum
constexpr uint32_t kVersion = 1;
constexpr uint32_t kRecordMagic = 0x52435643;  // "CVCR"
constexpr size_t kRecordHeader = 12;           // magic, payload size, payload checksum
constexpr uint32_t kMaxRecord = 1u << 30;
constexpr size_t kMaxFolderDepth = 64;

const char kDataFile[] = "STORE.DAT";
const char kNewFile[] = "STORE.NEW";
const char kLockFile[] = "STORE.LCK";

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string JoinPath(const std::string& dir, const char* name) {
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
  return w.take();
}

bool ParseHeader(const std::string& h, StoreUid& uid) {
  if (h.size() != kHeaderSize || memcmp(h.data(), kMagic, sizeof(kMagic)) != 0) return false;
  ByteReader r(h);
  uint32_t version, crc;
  r.Skip(sizeof(kMagic));
  r.U32(version);
  memcpy(uid.b, h.data() + 12, sizeof(uid.b));
  r.Skip(sizeof(uid.b));
  r.U32(crc);
  return version == kVersion && crc == Crc32(h.data(), kHeaderSize - 4);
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

std::string Record(const std::string& payload) {
  ByteWriter w;
  w.Reserve(kRecordHeader + payload.size());
  w.U32(kRecordMagic);
  w.U32(static_cast<uint32_t>(payload.size()));
  w.U32(Crc32(payload.data(), payload.size()));
  w.Raw(payload);
  return w.take();
}

PropBag FolderProps(const std::string& name, const std::string& comment) {
  PropBag p;
  p.Set(Prop::Text(PR_DISPLAY_NAME, name));
  p.Set(Prop::Text(PR_COMMENT, comment));
  p.Set(Prop::Number(PR_FOLDER_TYPE, FOLDER_GENERIC));
  return p;
}

}  // namespace

// Reads data file images for Verify and files for Open alike.
class Store::Source {
 public:
  virtual ~Source() = default;
  virtual uint64_t size() const = 0;
  virtual bool Read(uint64_t at, size_t n, std::string& out) const = 0;
};

namespace {

class ImageSource : public Store::Source {
 public:
  explicit ImageSource(const std::string& image) : image_(image) {}
  uint64_t size() const override { return image_.size(); }
  bool Read(uint64_t at, size_t n, std::string& out) const override {
    if (at > image_.size() || n > image_.size() - at) return false;
    out.assign(image_, static_cast<size_t>(at), n);
    return true;
  }

 private:
  const std::string& image_;
};

class FileSource : public Store::Source {
 public:
  explicit FileSource(const StoreFile& f) : f_(f) {}
  uint64_t size() const override { return f_.size(); }
  bool Read(uint64_t at, size_t n, std::string& out) const override { return f_.ReadAt(at, n, out); }

 private:
  const StoreFile& f_;
};

}  // namespace

PropBag Summarize(const PropBag& props) {
  PropBag out;
  for (const Prop& p : props.all()) {
    if (p.type() == PT_STRING8 && p.bytes.size() > 255) {
      out.Set(Prop::Text(p.tag, p.bytes.substr(0, 255)));
    } else if ((p.type() == PT_BINARY && p.bytes.size() > 255) || (p.type() == PT_MV_BINARY && p.multi.size() > 16)) {
      continue;
    } else {
      out.Set(p);
    }
  }
  return out;
}

void Store::EncodeOp(ByteWriter& w, const Op& op) {
  w.U8(op.code);
  w.U64(op.id);
  switch (op.code) {
    case kPutFolder:
      w.U64(op.folder);
      WriteBag(w, op.props);
      w.U32(static_cast<uint32_t>(op.sort.size()));
      for (const SortKey& k : op.sort) {
        w.U32(k.tag);
        w.U32(k.order);
      }
      break;
    case kPutMessage:
      w.U64(op.folder);
      WriteBag(w, op.props);
      w.Bytes(op.content);
      break;
    case kMoveMessage:
      w.U64(op.folder);
      break;
    case kCopyMessage:
      w.U64(op.other);
      w.U64(op.folder);
      break;
    case kDeleteFolder:
    case kDeleteMessage:
      break;
  }
}

bool Store::DecodeOp(ByteReader& r, Op& op, size_t& content_offset) {
  uint8_t code;
  op = Op();
  if (!r.U8(code) || code < kPutFolder || code > kDeleteMessage || !r.U64(op.id)) return false;
  op.code = static_cast<OpCode>(code);
  switch (op.code) {
    case kPutFolder: {
      uint32_t n;
      if (!r.U64(op.folder) || !ReadBag(r, op.props) || !r.U32(n) || n > r.left() / 8) return false;
      op.sort.resize(n);
      for (SortKey& k : op.sort)
        if (!r.U32(k.tag) || !r.U32(k.order)) return false;
      return true;
    }
    case kPutMessage:
      if (!r.U64(op.folder) || !ReadBag(r, op.props) || !r.U32(op.content_size)) return false;
      content_offset = r.offset();
      return r.Skip(op.content_size);
    case kMoveMessage:
      return r.U64(op.folder);
    case kCopyMessage:
      return r.U64(op.other) && r.U64(op.folder);
    case kDeleteFolder:
    case kDeleteMessage:
      return true;
  }
  return false;
}

SCODE Store::Open(const std::string& directory, bool writable, std::unique_ptr<Store>& out) {
  std::unique_ptr<Store> s(new Store());
  s->directory_ = directory;
  if (writable) {
    SCODE sc = StoreLock::Acquire(JoinPath(directory, kLockFile), s->lock_);
    if (sc != S_OK) return sc;
  }
  if (writable) std::remove(JoinPath(directory, kNewFile).c_str());  // left by a compaction that did not finish
  SCODE sc = StoreFile::Open(JoinPath(directory, kDataFile), writable, s->file_);
  if (sc != S_OK) return sc;
  sc = s->Load();
  if (sc != S_OK) return sc;
  out = std::move(s);
  return S_OK;
}

SCODE Store::Load() {
  if (file_->size() == 0) {
    if (!writable()) return MAPI_E_NOT_FOUND;
    uid_ = NewUid();
    if (!file_->Append(MakeHeader(uid_)) || !file_->Flush()) return MAPI_E_DISK_ERROR;
    folders_[kRootFolder] = FolderState{kRootFolder, 0, FolderProps("", ""), {}};
    by_folder_[kRootFolder];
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
    return Commit(ops);
  }
  SCODE sc = Replay(FileSource(*file_), writable());
  if (sc == S_OK && writable()) sc = DeliverHeldMessages();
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

SCODE Store::Verify(const std::string& image) {
  Store s;
  ImageSource source(image);
  return s.Replay(source, false);
}

SCODE Store::Replay(const Source& source, bool repair) {
  std::string header;
  if (!source.Read(0, kHeaderSize, header) || !ParseHeader(header, uid_)) return MAPI_E_CORRUPT_DATA;
  folders_[kRootFolder] = FolderState{kRootFolder, 0, FolderProps("", ""), {}};
  by_folder_[kRootFolder];
  uint64_t at = kHeaderSize;
  while (at < source.size()) {
    std::string head, payload;
    uint32_t magic = 0, size = 0, crc = 0;
    bool whole = source.Read(at, kRecordHeader, head);
    if (whole) {
      ByteReader h(head);
      h.U32(magic);
      h.U32(size);
      h.U32(crc);
    }
    // A record is torn only when it is the file's last: its header or payload runs past the end, or the
    // rest of the file is zeros (space the system gave the file before the data reached it).
    bool runs_past_end = !whole || size > source.size() - at - kRecordHeader;
    bool valid = whole && magic == kRecordMagic && size <= kMaxRecord && !runs_past_end &&
                 source.Read(at + kRecordHeader, size, payload) && Crc32(payload.data(), payload.size()) == crc;
    if (!valid) {
      std::string rest;
      bool torn = runs_past_end || (source.Read(at, static_cast<size_t>(source.size() - at), rest) &&
                                    (std::all_of(rest.begin(), rest.end(), [](char c) { return c == 0; }) ||
                                     at + kRecordHeader + size == source.size()));
      if (!torn) return MAPI_E_CORRUPT_DATA;
      if (repair && (!file_->Truncate(at) || !file_->Flush())) return MAPI_E_DISK_ERROR;
      return S_OK;
    }
    ByteReader r(payload);
    uint32_t count;
    if (!r.U32(count)) return MAPI_E_CORRUPT_DATA;
    for (uint32_t i = 0; i < count; ++i) {
      Op op;
      size_t content_offset = 0;
      if (!DecodeOp(r, op, content_offset) || !Apply(op, at + kRecordHeader + content_offset, nullptr))
        return MAPI_E_CORRUPT_DATA;
    }
    if (!r.at_end()) return MAPI_E_CORRUPT_DATA;
    at += kRecordHeader + size;
  }
  return S_OK;
}

std::string Store::EncodeRecord(std::vector<Op>& ops, std::vector<size_t>& content_offsets) {
  ByteWriter w;
  size_t contents = 0;
  for (const Op& op : ops) contents += op.content.size();
  w.Reserve(contents + 4096);  // the contents and, mostly, the rest
  w.U32(static_cast<uint32_t>(ops.size()));
  content_offsets.assign(ops.size(), 0);
  for (size_t i = 0; i < ops.size(); ++i) {
    EncodeOp(w, ops[i]);
    if (ops[i].code == kPutMessage) content_offsets[i] = w.data().size() - ops[i].content.size();
    ops[i].content_size = static_cast<uint32_t>(ops[i].content.size());
  }
  return w.data().size() > kMaxRecord ? std::string() : Record(w.data());
}

SCODE Store::Commit(std::vector<Op>& ops) {
  if (!writable()) return MAPI_E_NO_ACCESS;
  if (broken_) return MAPI_E_DISK_ERROR;
  std::vector<size_t> content_offsets;
  std::string record = EncodeRecord(ops, content_offsets);
  if (record.empty()) return MAPI_E_NOT_ENOUGH_DISK;
  uint64_t at = file_->size();
  if (!file_->Append(record) || !file_->Flush()) {
    // Take the partial record back; when even that fails the store takes no further writes until it is
    // opened again (the next open drops the torn record).
    if (!file_->Truncate(at) || !file_->Flush()) broken_ = true;
    return MAPI_E_DISK_ERROR;
  }
  std::vector<Event> events;
  for (size_t i = 0; i < ops.size(); ++i) Apply(ops[i], at + kRecordHeader + content_offsets[i], &events);
  MaybeCompact();
  Fire(events);
  return S_OK;
}

bool Store::Apply(const Op& op, uint64_t content_at, std::vector<Event>* events) {
  auto emit = [&](Event::Kind kind, Change change, uint64_t id, uint64_t container) {
    if (events) events->push_back(Event{kind, change, id, container});
  };
  next_number_ = std::max(next_number_, std::max(op.id, op.other) + 1);
  switch (op.code) {
    case kPutFolder: {
      if (op.id == kRootFolder ? op.folder != 0 : !folder(op.folder) || InSubtree(op.folder, op.id)) return false;
      if (op.id != kRootFolder && Depth(op.folder) + 1 > static_cast<int>(kMaxFolderDepth)) return false;
      auto it = folders_.find(op.id);
      bool is_new = it == folders_.end();
      uint64_t old_parent = is_new ? 0 : it->second.parent;
      folders_[op.id] = FolderState{op.id, op.folder, op.props, op.sort};
      by_folder_[op.id];
      if (!is_new && old_parent != op.folder) emit(Event::FolderEvent, Change::Removed, op.id, old_parent);
      emit(Event::FolderEvent, is_new || old_parent != op.folder ? Change::Added : Change::Modified, op.id, op.folder);
      return true;
    }
    case kDeleteFolder: {
      if (op.id == kRootFolder || !folder(op.id)) return false;
      std::vector<uint64_t> subtree;
      CollectSubtree(op.id, subtree);
      for (auto f = subtree.rbegin(); f != subtree.rend(); ++f) {
        for (uint64_t m : by_folder_[*f]) {
          messages_.erase(m);
          emit(Event::MessageEvent, Change::Removed, m, *f);
        }
        uint64_t parent = folders_[*f].parent;
        by_folder_.erase(*f);
        folders_.erase(*f);
        emit(Event::FolderEvent, Change::Removed, *f, parent);
      }
      return true;
    }
    case kPutMessage: {
      if (!HoldsMessages(op.folder) || op.id == 0) return false;
      auto it = messages_.find(op.id);
      bool is_new = it == messages_.end();
      uint64_t was = is_new ? op.folder : it->second.folder;
      if (was != op.folder && was != kHeldMessages) return false;  // only held mail enters a folder here
      if (was != op.folder) by_folder_[was].erase(op.id);
      messages_[op.id] = MessageState{op.id, op.folder, op.props, content_at, op.content_size};
      by_folder_[op.folder].insert(op.id);
      emit(Event::MessageEvent, is_new || was != op.folder ? Change::Added : Change::Modified, op.id, op.folder);
      return true;
    }
    case kMoveMessage: {
      auto it = messages_.find(op.id);
      if (it == messages_.end() || !folder(op.folder)) return false;
      uint64_t from = it->second.folder;
      by_folder_[from].erase(op.id);
      it->second.folder = op.folder;
      by_folder_[op.folder].insert(op.id);
      emit(Event::MessageEvent, Change::Removed, op.id, from);
      emit(Event::MessageEvent, Change::Added, op.id, op.folder);
      return true;
    }
    case kCopyMessage: {
      auto it = messages_.find(op.other);
      if (it == messages_.end() || !folder(op.folder) || op.id == 0 || messages_.count(op.id)) return false;
      MessageState copy = it->second;
      copy.id = op.id;
      copy.folder = op.folder;
      messages_[op.id] = copy;
      by_folder_[op.folder].insert(op.id);
      emit(Event::MessageEvent, Change::Added, op.id, op.folder);
      return true;
    }
    case kDeleteMessage: {
      auto it = messages_.find(op.id);
      if (it == messages_.end()) return false;
      uint64_t from = it->second.folder;
      by_folder_[from].erase(op.id);
      messages_.erase(it);
      emit(Event::MessageEvent, Change::Removed, op.id, from);
      return true;
    }
  }
  return false;
}

void Store::Fire(const std::vector<Event>& events) {
  for (const Event& e : events) {
    // A listener may go away while an earlier one is called.
    std::vector<StoreListener*> now(listeners_.begin(), listeners_.end());
    for (StoreListener* l : now) {
      if (!listeners_.count(l)) continue;
      switch (e.kind) {
        case Event::FolderEvent:
          l->OnFolderChange(e.change, e.id, e.container);
          break;
        case Event::MessageEvent:
          l->OnMessageChange(e.change, e.id, e.container);
          break;
        case Event::NewMailEvent:
          l->OnNewMail(e.id, e.container);
          break;
      }
    }
  }
}

// The file holds every version ever written; once it is more than twice what the store holds now (and
// large), the live state is written to a new file that replaces the old one in one step. A failure
// leaves the old file in use; the operation that was committed stands either way.
void Store::MaybeCompact() {
  if (file_->size() < next_compaction_check_) return;
  next_compaction_check_ = file_->size() + file_->size() / 4;
  uint64_t live = kHeaderSize;
  std::set<uint64_t> blobs;
  for (const auto& m : messages_)
    if (blobs.insert(m.second.content_at).second) live += m.second.content_size + 64;
  live += folders_.size() * 128;
  if (file_->size() > 2 * live) Compact();
}

void Store::Compact() {
  std::string path = JoinPath(directory_, kDataFile), fresh = JoinPath(directory_, kNewFile);
  std::remove(fresh.c_str());
  bool written = false;
  {
    std::unique_ptr<StoreFile> out;
    if (StoreFile::Open(fresh, true, out) != S_OK) return;
    written = out->Append(MakeHeader(uid_)) && WriteLiveState(*out) && out->Flush();
  }
  // The data file is closed while it is replaced (the lock file still keeps other writers out).
  file_.reset();
  bool replaced = written && ReplaceFile(fresh, path);
  if (!replaced) std::remove(fresh.c_str());
  if (StoreFile::Open(path, true, file_) != S_OK) {
    broken_ = true;
    return;
  }
  if (replaced) {
    // The new file holds the same state at other offsets: read it back.
    folders_.clear();
    messages_.clear();
    by_folder_.clear();
    uint64_t next = next_number_;
    if (Replay(FileSource(*file_), true) != S_OK) broken_ = true;
    next_number_ = std::max(next_number_, next);
  }
  next_compaction_check_ = file_->size() * 2;
}

bool Store::WriteLiveState(StoreFile& out) const {
  std::vector<Op> ops;
  std::vector<size_t> offsets;
  std::vector<uint64_t> order{kRootFolder};  // parents before children
  for (size_t i = 0; i < order.size(); ++i)
    for (uint64_t child : Children(order[i])) order.push_back(child);
  for (uint64_t id : order) ops.push_back(PutFolderOp(*folder(id)));
  std::string record = EncodeRecord(ops, offsets);
  if (record.empty() || !out.Append(record)) return false;
  // Messages in number order, a record each; copies that share their content stay copies.
  std::map<uint64_t, const MessageState*> sorted;
  for (const auto& m : messages_) sorted[m.first] = &m.second;
  std::map<uint64_t, uint64_t> first_with_content;
  for (const auto& entry : sorted) {
    const MessageState& m = *entry.second;
    ops.assign(1, Op());
    auto shared = first_with_content.find(m.content_at);
    if (shared != first_with_content.end()) {
      ops[0].code = kCopyMessage;
      ops[0].other = shared->second;
    } else {
      ops[0].code = kPutMessage;
      ops[0].props = m.summary;
      if (!file_->ReadAt(m.content_at, m.content_size, ops[0].content)) return false;
      first_with_content[m.content_at] = m.id;
    }
    ops[0].id = m.id;
    ops[0].folder = m.folder;
    record = EncodeRecord(ops, offsets);
    if (record.empty() || !out.Append(record)) return false;
  }
  return true;
}

Store::Op Store::PutFolderOp(const FolderState& f) {
  Op op;
  op.code = kPutFolder;
  op.id = f.id;
  op.folder = f.parent;
  op.props = f.props;
  op.sort = f.contents_sort;
  return op;
}

Store::~Store() = default;

std::string Store::EntryIdOf(ObjectKind kind, uint64_t number) const {
  return MakeEntryId(EntryId{uid_, kind, number});
}

bool Store::Resolve(const void* entry_id, size_t size, ObjectKind& kind, uint64_t& number) const {
  EntryId id;
  if (!ParseEntryId(entry_id, size, id) || !(id.store == uid_)) return false;
  kind = id.kind;
  number = id.number;
  return true;
}

const FolderState* Store::folder(uint64_t id) const {
  auto it = folders_.find(id);
  return it == folders_.end() ? nullptr : &it->second;
}

std::vector<uint64_t> Store::Children(uint64_t folder_id) const {
  std::vector<uint64_t> out;
  for (const auto& f : folders_)
    if (f.second.parent == folder_id && f.first != kRootFolder) out.push_back(f.first);
  return out;
}

const std::set<uint64_t>& Store::MessagesIn(uint64_t folder_id) const {
  static const std::set<uint64_t> none;
  auto it = by_folder_.find(folder_id);
  return it == by_folder_.end() ? none : it->second;
}

int Store::Depth(uint64_t folder_id) const {
  int depth = 0;
  for (const FolderState* f = folder(folder_id); f && f->id != kRootFolder; f = folder(f->parent)) ++depth;
  return depth;
}

bool Store::InSubtree(uint64_t folder_id, uint64_t top) const {
  for (const FolderState* f = folder(folder_id); f; f = f->id == kRootFolder ? nullptr : folder(f->parent))
    if (f->id == top) return true;
  return false;
}

uint64_t Store::receive_folder() const { return folder(kInTray) ? kInTray : kRootFolder; }

void Store::CollectSubtree(uint64_t top, std::vector<uint64_t>& out) const {
  out.push_back(top);
  for (uint64_t child : Children(top)) CollectSubtree(child, out);
}

bool Store::NameTaken(uint64_t parent, const std::string& name, uint64_t except) const {
  std::string wanted = Lower(name);
  for (uint64_t child : Children(parent))
    if (child != except && Lower(folder(child)->props.Text(PR_DISPLAY_NAME)) == wanted) return true;
  return false;
}

SCODE Store::CreateFolder(uint64_t parent, const std::string& name, const std::string& comment, uint64_t& id) {
  if (!folder(parent)) return MAPI_E_NOT_FOUND;
  if (name.empty()) return MAPI_E_INVALID_PARAMETER;
  if (NameTaken(parent, name, 0)) return MAPI_E_COLLISION;
  if (Depth(parent) + 1 > static_cast<int>(kMaxFolderDepth)) return MAPI_E_TOO_COMPLEX;
  std::vector<Op> ops(1);
  ops[0].code = kPutFolder;
  ops[0].id = next_number_++;
  ops[0].folder = parent;
  ops[0].props = FolderProps(name, comment);
  ops[0].sort = folder(parent)->contents_sort;
  SCODE sc = Commit(ops);
  if (sc == S_OK) id = ops[0].id;
  return sc;
}

SCODE Store::SetFolderProps(uint64_t id, const PropBag& props) {
  const FolderState* f = folder(id);
  if (!f) return MAPI_E_NOT_FOUND;
  const Prop* name = props.FindTag(PR_DISPLAY_NAME);
  if (name && id != kRootFolder && (name->bytes.empty() || NameTaken(f->parent, name->bytes, id)))
    return name->bytes.empty() ? MAPI_E_INVALID_PARAMETER : MAPI_E_COLLISION;
  std::vector<Op> ops{PutFolderOp(*f)};
  ops[0].props = props;
  return Commit(ops);
}

SCODE Store::CopyFolder(uint64_t id, uint64_t dest_parent, const std::string& new_name, bool move) {
  const FolderState* f = folder(id);
  if (!f || !folder(dest_parent)) return MAPI_E_NOT_FOUND;
  if (id == kRootFolder || InSubtree(dest_parent, id)) return MAPI_E_NO_ACCESS;
  std::string name = new_name.empty() ? f->props.Text(PR_DISPLAY_NAME) : new_name;
  if (NameTaken(dest_parent, name, move ? id : 0)) return MAPI_E_COLLISION;
  std::vector<uint64_t> subtree;
  CollectSubtree(id, subtree);
  int height = 0;
  for (uint64_t s : subtree) height = std::max(height, Depth(s) - Depth(id));
  if (Depth(dest_parent) + 1 + height > static_cast<int>(kMaxFolderDepth)) return MAPI_E_TOO_COMPLEX;

  std::vector<Op> ops;
  Op top;
  top.code = kPutFolder;
  top.props = f->props;
  top.props.Set(Prop::Text(PR_DISPLAY_NAME, name));
  top.sort = f->contents_sort;
  top.folder = dest_parent;
  if (move) {
    top.id = id;
    ops.push_back(top);
    return Commit(ops);
  }
  // A copy gives every folder and message of the subtree a new number; parents come before children.
  std::map<uint64_t, uint64_t> renumbered;
  uint64_t next = next_number_;
  for (uint64_t s : subtree) renumbered[s] = next++;
  for (uint64_t s : subtree) {
    Op op = s == id ? top : Op();
    if (s != id) {
      const FolderState* sf = folder(s);
      op.code = kPutFolder;
      op.props = sf->props;
      op.sort = sf->contents_sort;
      op.folder = renumbered[sf->parent];
    }
    op.id = renumbered[s];
    ops.push_back(op);
    for (uint64_t m : MessagesIn(s)) {
      Op copy;
      copy.code = kCopyMessage;
      copy.id = next++;
      copy.other = m;
      copy.folder = renumbered[s];
      ops.push_back(copy);
    }
  }
  SCODE sc = Commit(ops);
  if (sc == S_OK) next_number_ = std::max(next_number_, next);
  return sc;
}

SCODE Store::DeleteFolder(uint64_t parent, uint64_t id, uint32_t flags) {
  const FolderState* f = folder(id);
  if (!f || f->parent != parent || id == kRootFolder) return MAPI_E_NOT_FOUND;
  if ((!MessagesIn(id).empty() && !(flags & DEL_MESSAGES)) || (!Children(id).empty() && !(flags & DEL_FOLDERS)))
    return MAPI_E_NO_ACCESS;
  std::vector<Op> ops(1);
  ops[0].code = kDeleteFolder;
  ops[0].id = id;
  return Commit(ops);
}

SCODE Store::SaveContentsSort(uint64_t id, const std::vector<SortKey>& keys, bool subtree) {
  if (!folder(id)) return MAPI_E_NOT_FOUND;
  std::vector<uint64_t> targets;
  if (subtree)
    CollectSubtree(id, targets);
  else
    targets.push_back(id);
  std::vector<Op> ops;
  for (uint64_t t : targets) {
    ops.push_back(PutFolderOp(*folder(t)));
    ops.back().sort = keys;
  }
  return Commit(ops);
}

const MessageState* Store::message(uint64_t id) const {
  auto it = messages_.find(id);
  return it == messages_.end() ? nullptr : &it->second;
}

SCODE Store::LoadContent(uint64_t id, MessageContent& out) const {
  const MessageState* m = message(id);
  if (!m) return MAPI_E_NOT_FOUND;
  std::string data;
  if (!file_->ReadAt(m->content_at, m->content_size, data)) return MAPI_E_DISK_ERROR;
  return ParseContent(data, out) ? S_OK : MAPI_E_CORRUPT_DATA;
}

SCODE Store::SaveMessage(uint64_t id, uint64_t folder_id, const MessageContent& content, bool delivered) {
  if (!HoldsMessages(folder_id)) return MAPI_E_NOT_FOUND;
  const MessageState* old = message(id);
  bool was_held = old && old->folder == kHeldMessages;
  if (old && old->folder != folder_id && !was_held) return MAPI_E_OBJECT_DELETED;
  std::vector<Op> ops(1);
  ops[0].code = kPutMessage;
  ops[0].id = id;
  ops[0].folder = folder_id;
  ops[0].props = Summarize(content.props);
  ops[0].content = SerializeContent(content);
  bool fresh = !old || (was_held && folder_id != kHeldMessages);
  SCODE sc = Commit(ops);
  if (sc == S_OK && fresh && delivered && folder_id == receive_folder())
    Fire({Event{Event::NewMailEvent, Change::Added, id, folder_id}});
  return sc;
}

std::vector<uint64_t> Store::PresentIn(uint64_t from, const std::vector<uint64_t>& ids, bool& skipped) const {
  std::vector<uint64_t> present;
  std::set<uint64_t> seen;
  skipped = false;
  for (uint64_t id : ids) {
    const MessageState* m = message(id);
    if (m && m->folder == from && seen.insert(id).second)
      present.push_back(id);
    else
      skipped = true;
  }
  return present;
}

SCODE Store::CommitMessageOps(std::vector<Op>& ops, bool skipped, uint32_t& done) {
  SCODE sc = ops.empty() ? S_OK : Commit(ops);
  if (sc != S_OK) return sc;
  done = static_cast<uint32_t>(ops.size());
  return skipped ? MAPI_W_ERRORS_RETURNED : S_OK;
}

SCODE Store::CopyMessages(uint64_t from, const std::vector<uint64_t>& ids, uint64_t to, bool move, uint32_t& done) {
  done = 0;
  if (!HoldsMessages(from) || !folder(to)) return MAPI_E_NOT_FOUND;
  if (from == to) return MAPI_E_COLLISION;
  bool skipped;
  std::vector<Op> ops;
  uint64_t next = next_number_;
  for (uint64_t id : PresentIn(from, ids, skipped)) {
    Op op;
    op.code = move ? kMoveMessage : kCopyMessage;
    op.id = move ? id : next++;
    op.other = id;
    op.folder = to;
    ops.push_back(op);
  }
  SCODE sc = CommitMessageOps(ops, skipped, done);
  if (!MapiFailed(sc)) next_number_ = std::max(next_number_, next);
  return sc;
}

SCODE Store::DeleteMessages(uint64_t from, const std::vector<uint64_t>& ids, uint32_t& done) {
  done = 0;
  if (!HoldsMessages(from)) return MAPI_E_NOT_FOUND;
  bool skipped;
  std::vector<Op> ops;
  for (uint64_t id : PresentIn(from, ids, skipped)) {
    Op op;
    op.code = kDeleteMessage;
    op.id = id;
    ops.push_back(op);
  }
  return CommitMessageOps(ops, skipped, done);
}

}  // namespace mapistore
