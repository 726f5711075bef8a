// The store's operations on folders and messages: each checks what it is asked, then commits one record.
#include <algorithm>
#include <map>

#include "store.h"

namespace mapistore {
namespace {

std::string Lower(std::string s) {
  // Changes ASCII letters only and leaves bytes from 0x80 up as they are, so folder names that
  // differ in the case of an accented letter count as different.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

// Makes the short form of a message's properties that is stored beside its content. A 300-byte
// string is cut to its first 255 bytes, while a 300-byte binary or a list of 17 binaries is left
// out whole, since a part of one would be of no use to a reader.
PropBag Summarize(const PropBag& props) {
  PropBag out;
  for (const Prop& p : props.all()) {
    if (p.tag == PR_RECEIPT) continue;  // the transport's, while the message is held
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

std::string Store::EntryIdOf(ObjectKind kind, uint64_t number) const {
  return MakeEntryId(EntryId{uid_, kind, number});
}

// Turns an entry id back into kind and number. An id of another store is refused, and the outputs
// are set only on success. Whether the object still exists is not checked, so callers must look it
// up.
bool Store::Resolve(const void* entry_id, size_t size, ObjectKind& kind, uint64_t& number) const {
  EntryId id;
  if (!ParseEntryId(entry_id, size, id) || !(id.store == uid_)) return false;
  kind = id.kind;
  number = id.number;
  return true;
}

// Falls back to the root folder when the store has no in-tray, so new mail has a place to go.
uint64_t Store::receive_folder() const { return folder(kInTray) ? kInTray : kRootFolder; }

// Folders and messages draw from the same counter. The number is used up at once, so a save that
// fails later leaves a gap rather than a number given out twice.
uint64_t Store::NewMessageNumber() {
  uint64_t n = state_.next_number();
  state_.ReserveNumber(n + 1);
  return n;
}

// A put folder operation replaces the whole folder, so every field is filled from the present
// state and a caller then overwrites just what it changes.
Op Store::PutFolderOp(const FolderState& f) {
  Op op;
  op.code = kPutFolder;
  op.id = f.id;
  op.folder = f.parent;
  op.props = f.props;
  op.sort = f.contents_sort;
  return op;
}

void Store::Fire(const std::vector<StoreEvent>& events) {
  for (const StoreEvent& e : events) {
    // A listener may go away while an earlier one is called.
    std::vector<StoreListener*> now(listeners_.begin(), listeners_.end());
    // The copy keeps the loop valid when a listener adds or removes listeners, and the lookup in
    // the live set skips those that have gone. One added during an event first hears of the next
    // event.
    for (StoreListener* l : now) {
      if (!listeners_.count(l)) continue;
      switch (e.kind) {
        case StoreEvent::FolderEvent:
          l->OnFolderChange(e.change, e.id, e.container);
          break;
        case StoreEvent::MessageEvent:
          l->OnMessageChange(e.change, e.id, e.container);
          break;
        case StoreEvent::NewMailEvent:
          l->OnNewMail(e.id, e.container);
          break;
      }
    }
  }
}

// Compares with each child of the parent without regard to ASCII case. `except` lets a folder keep
// its own name; 0 excepts none, as no folder has that number.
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
  ops[0].id = NewMessageNumber();
  ops[0].folder = parent;
  ops[0].props = FolderProps(name, comment);
  // A new folder starts with its parent's contents sort.
  ops[0].sort = folder(parent)->contents_sort;
  SCODE sc = Commit(ops);
  if (sc == S_OK) id = ops[0].id;
  return sc;
}

SCODE Store::SetFolderProps(uint64_t id, const PropBag& props) {
  const FolderState* f = folder(id);
  if (!f) return MAPI_E_NOT_FOUND;
  const Prop* name = props.FindTag(PR_DISPLAY_NAME);
  // The root is exempt because it has an empty name and no siblings.
  if (name && id != kRootFolder && (name->bytes.empty() || NameTaken(f->parent, name->bytes, id)))
    return name->bytes.empty() ? MAPI_E_INVALID_PARAMETER : MAPI_E_COLLISION;
  // The given bag replaces the old properties as a whole; parent and sort stay as they are.
  std::vector<Op> ops{PutFolderOp(*f)};
  ops[0].props = props;
  return Commit(ops);
}

// Copies or moves a folder with all below it in a single commit. An empty `new_name` keeps the
// present name.
SCODE Store::CopyFolder(uint64_t id, uint64_t dest_parent, const std::string& new_name, bool move) {
  const FolderState* f = folder(id);
  if (!f || !folder(dest_parent)) return MAPI_E_NOT_FOUND;
  // InSubtree also counts the folder itself, so this refuses a folder as its own parent as well as
  // any place below it, which would cut the subtree off from the root.
  if (id == kRootFolder || InSubtree(dest_parent, id)) return MAPI_E_NO_ACCESS;
  std::string name = new_name.empty() ? f->props.Text(PR_DISPLAY_NAME) : new_name;
  // A move within the same parent may keep its name, but a copy beside the original needs another
  // one.
  if (NameTaken(dest_parent, name, move ? id : 0)) return MAPI_E_COLLISION;
  std::vector<uint64_t> subtree;
  state_.CollectSubtree(id, subtree);
  // The whole subtree must fit, not just its top. A folder at depth 2 whose deepest descendant is
  // at 4 has height 2; below a parent at depth 3 that descendant lands at 3 + 1 + 2 = 6.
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
    // The top keeps its number, and the folders and messages below refer to it by that number, so
    // one operation moves them all.
    top.id = id;
    ops.push_back(top);
    return Commit(ops);
  }
  // A copy gives every folder and message of the subtree a new number; parents come before children.
  std::map<uint64_t, uint64_t> renumbered;
  // Numbers are taken from a local counter and reserved only after the commit. With 40 as the next
  // number, a subtree of folders 20 and 21 becomes 40 and 41, and its messages follow from 42.
  uint64_t next = state_.next_number();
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
      // The copy names its source message by number, so the message's bytes are not written again.
      copy.other = m;
      copy.folder = renumbered[s];
      ops.push_back(copy);
    }
  }
  SCODE sc = Commit(ops);
  if (sc == S_OK) state_.ReserveNumber(next);
  return sc;
}

SCODE Store::DeleteFolder(uint64_t parent, uint64_t id, uint32_t flags) {
  const FolderState* f = folder(id);
  if (!f || f->parent != parent || id == kRootFolder) return MAPI_E_NOT_FOUND;
  // Each kind of content needs its own flag; without it the folder stays untouched.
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
    state_.CollectSubtree(id, targets);
  else
    targets.push_back(id);
  std::vector<Op> ops;
  // All folders go into one commit, so a subtree does not end up partly re-sorted.
  for (uint64_t t : targets) {
    ops.push_back(PutFolderOp(*folder(t)));
    ops.back().sort = keys;
  }
  return Commit(ops);
}

SCODE Store::SaveMessage(uint64_t id, uint64_t folder_id, const MessageContent& content, bool delivered) {
  if (!HoldsMessages(folder_id)) return MAPI_E_NOT_FOUND;
  const MessageState* old = message(id);
  bool was_held = old && old->folder == kHeldMessages;
  // A save may rewrite a message in its own folder or bring a held one into a folder. If the
  // message has since gone to another folder, the save is refused instead of pulling it back.
  if (old && old->folder != folder_id && !was_held) return MAPI_E_OBJECT_DELETED;
  // Worked out before the commit, because applying the operation erases the entry `old` points to.
  // Re-saving a message already in the folder is not fresh and so announces no new mail.
  bool fresh = !old || (was_held && folder_id != kHeldMessages);
  std::vector<Op> ops(1);
  Op& op = ops[0];
  op.id = id;
  op.folder = folder_id;
  op.content = SerializeContent(content);
  SCODE sc;
  if (was_held && folder_id != kHeldMessages && IsWhatTheHeldSaveWrote(*old, op.content)) {
    // Delivery of what the held save wrote: a move, which the next open would make anyway.
    op.code = kMoveMessage;
    // A move record holds just the number and the folder; without this, EncodeOps would still
    // reserve room for the content.
    op.content.clear();
    sc = Commit(ops, false);
  } else {
    // The summary is read back when a table wants it: kept for every save, summaries would crowd the heap.
    op.code = kPutMessage;
    PropBag summary = Summarize(content.props);
    op.flags = static_cast<int32_t>(summary.Number(PR_MESSAGE_FLAGS));
    ByteWriter w;
    WriteBag(w, summary);
    op.summary = w.take();
    sc = Commit(ops);
  }
  if (sc == S_OK && fresh && delivered && folder_id == receive_folder())
    Fire({StoreEvent{StoreEvent::NewMailEvent, Change::Added, id, folder_id}});
  return sc;
}

// The delivery of a held message gives it back as the transport saved it, but for the receipt, which delivery
// drops (the stored copy keeps it; LoadContent leaves it out of a message no longer held).
bool Store::IsWhatTheHeldSaveWrote(const MessageState& held, const std::string& content) const {
  std::string stored;
  // A failed read or parse only means no match, and SaveMessage then writes the message in full.
  if (!ReadBlob(held.content, stored)) return false;
  if (stored == content) return true;
  MessageContent before;
  if (!ParseContent(stored, before) || !before.props.FindTag(PR_RECEIPT)) return false;
  before.props.Erase(PROP_ID(PR_RECEIPT));
  return SerializeContent(before) == content;
}

// Keeps the asked order and drops ids that are missing, elsewhere or repeated. If 9 has left the
// folder, {5, 5, 9} gives {5} and sets `skipped`. A repeat must go, because a second move or
// delete of the same message in one commit could fail it.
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
  // With nothing to do no record is written, since DecodeOps refuses a record with a count of
  // zero.
  SCODE sc = ops.empty() ? S_OK : Commit(ops);
  if (sc != S_OK) return sc;
  done = static_cast<uint32_t>(ops.size());
  return skipped ? MAPI_W_ERRORS_RETURNED : S_OK;
}

SCODE Store::CopyMessages(uint64_t from, const std::vector<uint64_t>& ids, uint64_t to, bool move, uint32_t& done) {
  done = 0;
  // The source may be the held messages, but the target must be a real folder.
  if (!HoldsMessages(from) || !folder(to)) return MAPI_E_NOT_FOUND;
  if (from == to) return MAPI_E_COLLISION;
  bool skipped;
  std::vector<Op> ops;
  uint64_t next = state_.next_number();
  for (uint64_t id : PresentIn(from, ids, skipped)) {
    Op op;
    op.code = move ? kMoveMessage : kCopyMessage;
    // A move keeps the message's number, while a copy gets a new one.
    op.id = move ? id : next++;
    op.other = id;
    op.folder = to;
    ops.push_back(op);
  }
  SCODE sc = CommitMessageOps(ops, skipped, done);
  // Tests for failure rather than for S_OK, because a commit that skipped some ids returns a
  // warning and has still used its numbers.
  if (!MapiFailed(sc)) state_.ReserveNumber(next);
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
