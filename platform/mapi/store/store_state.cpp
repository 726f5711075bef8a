/*
 * Keeps the live folders and messages in memory and changes them one operation at a time through
 * Apply. Apply checks an operation first, then updates the maps and, when asked, appends the
 * events that describe the change; a refused operation changes nothing. Place and Remove keep the
 * message map, the per-folder sets and the submit queue in step, so a change of a message's folder
 * or flags goes through them. EncodeCheckpoint writes the state as one payload, and
 * DecodeCheckpoint rebuilds it, deriving the sets and the queue anew.
 */
#include "store_state.h"

#include <algorithm>
#include <cstring>

namespace mapistore {
namespace {

// DecodeCheckpoint refuses any other value, so a change to the checkpoint's fields needs a new
// number here.
constexpr uint32_t kCheckpointLayout = 1;

struct WellKnown {
  uint64_t id;
  const char* name;
};
// The folders a new store begins with, in the order it makes them.
const WellKnown kTrays[] = {{kInTray, "IN-TRAY"}, {kInTray + 1, "OUT-TRAY"}, {kInTray + 2, "SENT"}};

// Writes where the bytes are, not the bytes: 16 bytes of offset, size and check.
void WriteBlob(ByteWriter& w, const Blob& b) {
  w.U64(b.at);
  w.U32(b.size);
  w.U32(b.check);
}

bool ReadBlob(ByteReader& r, Blob& b) { return r.U64(b.at) && r.U32(b.size) && r.U32(b.check); }

// Written as a subtraction so that at + size cannot overflow; the first test keeps the subtraction
// from wrapping. With limit 100, a blob of 20 bytes at 90 fails because 20 > 10.
bool Within(const Blob& b, uint64_t limit) { return b.at <= limit && b.size <= limit - b.at; }

}  // namespace

PropBag FolderProps(const std::string& name, const std::string& comment) {
  PropBag p;
  p.Set(Prop::Text(PR_DISPLAY_NAME, name));
  p.Set(Prop::Text(PR_COMMENT, comment));
  p.Set(Prop::Number(PR_FOLDER_TYPE, FOLDER_GENERIC));
  return p;
}

void StoreState::Clear() {
  folders_.clear();
  messages_.clear();
  by_folder_.clear();
  submitted_.clear();
  report_.clear();
  next_number_ = 16;
  // The root is the one folder whose parent is 0; Apply and DecodeCheckpoint both hold to this.
  folders_[kRootFolder] = FolderState{kRootFolder, 0, FolderProps("", ""), {}};
  by_folder_[kRootFolder];
}

const FolderState* StoreState::folder(uint64_t id) const {
  auto it = folders_.find(id);
  return it == folders_.end() ? nullptr : &it->second;
}

const MessageState* StoreState::message(uint64_t id) const {
  auto it = messages_.find(id);
  return it == messages_.end() ? nullptr : &it->second;
}

// Looks through all folders on each call, as no child lists are kept.
std::vector<uint64_t> StoreState::Children(uint64_t folder_id) const {
  std::vector<uint64_t> out;
  for (const auto& f : folders_)
    if (f.second.parent == folder_id && f.first != kRootFolder) out.push_back(f.first);
  return out;
}

// Returns the live set, or a shared empty one for an unknown folder. Place and Remove change the
// live set, so a loop that calls them must walk a copy.
const std::set<uint64_t>& StoreState::MessagesIn(uint64_t folder_id) const {
  static const std::set<uint64_t> none;
  auto it = by_folder_.find(folder_id);
  return it == by_folder_.end() ? none : it->second;
}

// The root has depth 0 and its children 1. Counting stops one past the limit, so even a ring of
// parents ends and yields a depth that callers refuse.
int StoreState::Depth(uint64_t folder_id) const {
  int depth = 0;
  for (const FolderState* f = folder(folder_id);
       f && f->id != kRootFolder && depth <= static_cast<int>(kMaxFolderDepth); f = folder(f->parent))
    ++depth;
  return depth;
}

// A folder counts as inside its own subtree. The step limit ends the walk on a ring of parents,
// yet still lets a folder at the greatest depth reach the root.
bool StoreState::InSubtree(uint64_t folder_id, uint64_t top) const {
  int steps = 0;
  for (const FolderState* f = folder(folder_id); f && steps <= static_cast<int>(kMaxFolderDepth);
       f = f->id == kRootFolder ? nullptr : folder(f->parent), ++steps)
    if (f->id == top) return true;
  return false;
}

// Lists a folder before those below it. CopyFolder relies on this to create parents first, and
// Apply walks the list backwards to delete children first.
void StoreState::CollectSubtree(uint64_t top, std::vector<uint64_t>& out) const {
  out.push_back(top);
  for (uint64_t child : Children(top)) CollectSubtree(child, out);
}

// Takes the message by value because callers often build it from the entry that Remove erases
// here. Removing first also clears its old folder set and queue entry.
void StoreState::Place(MessageState m) {
  Remove(m.id);
  uint64_t id = m.id, folder_id = m.folder;
  // Held messages stay out of the submit queue even when they carry the submit flag.
  bool queued = folder_id != kHeldMessages && (m.flags & MSGFLAG_SUBMIT);
  messages_[id] = std::move(m);
  by_folder_[folder_id].insert(id);
  if (queued) submitted_.insert(id);
}

void StoreState::Remove(uint64_t id) {
  auto it = messages_.find(id);
  if (it == messages_.end()) return;
  by_folder_[it->second.folder].erase(id);
  submitted_.erase(id);
  messages_.erase(it);
}

bool StoreState::Apply(const Op& op, std::vector<StoreEvent>* events) {
  auto emit = [&](StoreEvent::Kind kind, Change change, uint64_t id, uint64_t container) {
    if (events) events->push_back(StoreEvent{kind, change, id, container});
  };
  switch (op.code) {
    case kPutFolder: {
      // The root must keep parent 0. Any other folder needs a nonzero number and an existing
      // parent that is not itself or below it, or the tree would gain a ring.
      if (op.id == kRootFolder ? op.folder != 0 : op.id == 0 || !folder(op.folder) || InSubtree(op.folder, op.id))
        return false;
      if (op.id != kRootFolder && Depth(op.folder) + 1 > static_cast<int>(kMaxFolderDepth)) return false;
      auto it = folders_.find(op.id);
      bool is_new = it == folders_.end();
      uint64_t old_parent = is_new ? 0 : it->second.parent;
      folders_[op.id] = FolderState{op.id, op.folder, op.props, op.sort};
      by_folder_[op.id];
      // A change of parent is told as a removal from the old parent and an addition to the new
      // one; a change in place is told as a modification.
      if (!is_new && old_parent != op.folder) emit(StoreEvent::FolderEvent, Change::Removed, op.id, old_parent);
      emit(StoreEvent::FolderEvent, is_new || old_parent != op.folder ? Change::Added : Change::Modified, op.id,
           op.folder);
      break;
    }
    case kDeleteFolder: {
      if (op.id == kRootFolder || !folder(op.id)) return false;
      std::vector<uint64_t> subtree;
      CollectSubtree(op.id, subtree);
      for (auto f = subtree.rbegin(); f != subtree.rend(); ++f) {
        // A copy, because Remove erases from the set in by_folder_ while this loop runs.
        std::set<uint64_t> inside = by_folder_[*f];
        for (uint64_t m : inside) {
          Remove(m);
          emit(StoreEvent::MessageEvent, Change::Removed, m, *f);
        }
        uint64_t parent = folders_[*f].parent;
        by_folder_.erase(*f);
        folders_.erase(*f);
        emit(StoreEvent::FolderEvent, Change::Removed, *f, parent);
      }
      break;
    }
    case kPutMessage: {
      if (!HoldsMessages(op.folder) || op.id == 0) return false;
      const MessageState* old = message(op.id);
      uint64_t was = old ? old->folder : op.folder;
      if (was != op.folder && was != kHeldMessages) return false;  // only held mail enters a folder here
      MessageState m;
      m.id = op.id;
      m.folder = op.folder;
      m.flags = op.flags;
      m.summary = op.summary_blob;
      m.content = op.content_blob;
      m.cached = op.summary_bag;
      Place(std::move(m));
      // A held message that enters a folder is reported as added there, just like a new one.
      emit(StoreEvent::MessageEvent, !old || was != op.folder ? Change::Added : Change::Modified, op.id, op.folder);
      break;
    }
    case kMoveMessage: {
      const MessageState* old = message(op.id);
      if (!old || !folder(op.folder)) return false;
      // Read before Place, which erases the entry `old` points to.
      uint64_t from = old->folder;
      MessageState m = *old;
      m.folder = op.folder;
      Place(std::move(m));
      emit(StoreEvent::MessageEvent, Change::Removed, op.id, from);
      emit(StoreEvent::MessageEvent, Change::Added, op.id, op.folder);
      break;
    }
    case kCopyMessage: {
      const MessageState* source = message(op.other);
      if (!source || !folder(op.folder) || op.id == 0 || message(op.id)) return false;
      // The copy shares the source's summary and content blobs, so both messages point at the same
      // bytes in the file.
      MessageState copy = *source;
      copy.id = op.id;
      copy.folder = op.folder;
      Place(std::move(copy));
      emit(StoreEvent::MessageEvent, Change::Added, op.id, op.folder);
      break;
    }
    case kDeleteMessage: {
      const MessageState* old = message(op.id);
      if (!old) return false;
      uint64_t from = old->folder;
      Remove(op.id);
      emit(StoreEvent::MessageEvent, Change::Removed, op.id, from);
      break;
    }
    case kSetReport:
      report_ = op.report;
      break;
  }
  // Keeps the next number above every number an applied operation names: after message 30 is
  // copied as 41, it is at least 42.
  next_number_ = std::max(next_number_, std::max(op.id, op.other) + 1);
  return true;
}

// Puts an empty folder under the root for a number that has none, so that messages can be placed
// in it. A tray gets its usual name back; another number, say 500, becomes "Recovered folder 500".
// Existing folders and the held messages are left alone.
void StoreState::AddPlaceholderFolder(uint64_t id) {
  if (folder(id) || id == kHeldMessages) return;
  std::string name = "Recovered folder " + std::to_string(id);
  for (const WellKnown& tray : kTrays)
    if (tray.id == id) name = tray.name;
  folders_[id] = FolderState{id, kRootFolder, FolderProps(name, ""), {}};
  by_folder_[id];
  next_number_ = std::max(next_number_, id + 1);
}

std::string StoreState::EncodeCheckpoint(const StoreUid& uid) const {
  ByteWriter w;
  // An estimate that spares regrowth, not a limit; a message takes 53 bytes, while a folder varies
  // with its properties.
  w.Reserve(64 + folders_.size() * 128 + messages_.size() * 57);
  w.U8(kCheckpointKind);
  w.U32(kCheckpointLayout);
  w.Raw(std::string(reinterpret_cast<const char*>(uid.b), sizeof(uid.b)));
  w.U64(next_number_);
  w.U32(static_cast<uint32_t>(folders_.size()));
  for (const auto& entry : folders_) {
    const FolderState& f = entry.second;
    w.U64(f.id);
    WriteFolderFields(w, f.parent, f.props, f.contents_sort);
  }
  w.U32(static_cast<uint32_t>(messages_.size()));
  for (const auto& entry : messages_) {
    const MessageState& m = entry.second;
    w.U64(m.id);
    w.U64(m.folder);
    w.U32(static_cast<uint32_t>(m.flags));
    WriteBlob(w, m.summary);
    w.U8(m.gathered ? 1 : 0);
    WriteBlob(w, m.content);
  }
  WriteReport(w, report_);
  return w.take();
}

bool StoreState::DecodeCheckpoint(const char* payload, size_t size, uint64_t limit, StoreUid& uid) {
  Clear();
  ByteReader r(payload, size);
  uint8_t kind;
  uint32_t layout, folders, messages;
  if (!r.U8(kind) || kind != kCheckpointKind || !r.U32(layout) || layout != kCheckpointLayout ||
      r.left() < sizeof(uid.b))
    return false;
  // Set before the rest is checked, so the caller may use `uid` only when the result is true.
  memcpy(uid.b, payload + r.offset(), sizeof(uid.b));
  r.Skip(sizeof(uid.b));
  // A folder takes at least 20 bytes: its number, its parent and the count of sort keys, even
  // before its properties.
  if (!r.U64(next_number_) || !r.U32(folders) || folders > r.left() / 20) return false;
  for (uint32_t i = 0; i < folders; ++i) {
    FolderState f;
    if (!r.U64(f.id) || !ReadFolderFields(r, f.parent, f.props, f.contents_sort)) {
      Clear();
      return false;
    }
    if (f.id == kHeldMessages || (f.id == kRootFolder) != (f.parent == 0)) {
      Clear();
      return false;
    }
    by_folder_[f.id];
    folders_[f.id] = std::move(f);
  }
  // Every folder hangs below the root within the depth limit.
  for (const auto& f : folders_)
    if (!InSubtree(f.first, kRootFolder) || Depth(f.first) > static_cast<int>(kMaxFolderDepth)) {
      Clear();
      return false;
    }
  // With 530 bytes left, at most 10 messages of 53 bytes can follow.
  if (!r.U32(messages) || messages > r.left() / 53) {
    Clear();
    return false;
  }
  for (uint32_t i = 0; i < messages; ++i) {
    MessageState m;
    uint32_t flags;
    uint8_t gathered;
    // A message must have a nonzero number not yet used and a place that holds messages, and both
    // its blobs must end at or before `limit`.
    if (!r.U64(m.id) || !r.U64(m.folder) || !r.U32(flags) || !ReadBlob(r, m.summary) || !r.U8(gathered) ||
        gathered > 1 || !ReadBlob(r, m.content) || m.id == 0 || !HoldsMessages(m.folder) || message(m.id) ||
        !Within(m.summary, limit) || !Within(m.content, limit)) {
      Clear();
      return false;
    }
    m.flags = static_cast<int32_t>(flags);
    m.gathered = gathered == 1;
    // Rebuilds the folder sets and the submit queue, which the checkpoint does not hold.
    Place(std::move(m));
  }
  // Read into a local so that report_ is set only once the payload has proved to end exactly here.
  std::vector<DamageNote> report;
  if (!ReadReport(r, report) || !r.at_end()) {
    Clear();
    return false;
  }
  report_ = std::move(report);
  return true;
}

}  // namespace mapistore
