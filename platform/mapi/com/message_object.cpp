/*
 * Messages and attachments are edited as private copies, and each save passes a copy one level
 * outward: an attachment into its message, an embedded message into its attachment, a top-level
 * message into the store. A change deep in a nest therefore reaches the store only once every
 * level around it has been saved too, from the inside out. A child holds a reference on its
 * parent, so the parent outlives it. Temporary files handed over for attachment data belong to one
 * copy at a time: whenever a part is copied, one side forgets the files and the other stays
 * responsible for removing them.
 */
#include "message_object.h"

#include <algorithm>

#include "boundary.h"
#include "message_rules.h"
#include "store_tables.h"
#include "table_object.h"

namespace mapicom {

using mapistore::ObjectKind;

namespace {

// Opened with MAPI_CREATE on an attachment by reference to resolve, it hands the attachment's file to the store:
// the converter's temporary copy of a large part, which the store removes once the data is saved.
constexpr ULONG kHandedFileTag = 0xB700000B;

}  // namespace

// The loaded content is a copy, so later edits stay out of the store until Save. `out` is set only
// on success; after a failed load the new object is released while its open_ is still null, which
// the destructor allows because held_ and parent_ are unset.
SCODE MessageObject::OpenSaved(std::shared_ptr<OpenStore> open, uint64_t number, MessageObject*& out) {
  const mapistore::MessageState* state = open->store().message(number);
  if (!state) return MAPI_E_NOT_FOUND;
  auto* m = new MessageObject();
  SCODE sc = open->store().LoadContent(number, m->content_);
  if (sc != S_OK) {
    m->Release();
    return sc;
  }
  m->open_ = std::move(open);
  m->number_ = number;
  m->folder_ = state->folder;
  m->stored_ = true;
  out = m;
  return S_OK;
}

MessageObject* MessageObject::CreateIn(std::shared_ptr<OpenStore> open, uint64_t folder, bool held) {
  auto* m = new MessageObject();
  m->held_ = held;
  // The number is taken from the store now, but the message itself is not stored before the first
  // Save, so a store lookup of this number may find nothing until then.
  m->number_ = open->store().NewMessageNumber();
  m->folder_ = folder;
  m->delivery_ = folder == open->store().receive_folder();
  // A message made in the receive folder starts as incoming mail with no flags; one made anywhere
  // else starts as the user's own unsent draft.
  m->content_.props.Set(Prop::Number(PR_MESSAGE_FLAGS, m->delivery_ ? 0 : MSGFLAG_UNSENT | MSGFLAG_FROMME));
  // Moved last, because the lines above still read the store through `open`.
  m->open_ = std::move(open);
  return m;
}

MessageObject* MessageObject::Embedded(AttachObject* parent, mapistore::MessageContent content) {
  auto* m = new MessageObject();
  parent->AddRef();
  m->parent_ = parent;
  m->content_ = std::move(content);
  return m;
}

MessageObject::~MessageObject() {
  mapistore::RemoveHandedFiles(content_);  // those of attachments never saved
  if (parent_) parent_->Release();
  if (held_ && stored_) {  // saved by a transport and never delivered: discarded
    uint32_t done = 0;
    open_->store().DeleteMessages(mapistore::kHeldMessages, {number_}, done);
  }
}

// The store's rules run on a copy, so reading properties leaves content_ as the caller wrote it.
// An embedded message has no open_ and so shows no entry identifiers.
SCODE MessageObject::Current(PropBag& out) {
  mapistore::MessageContent shown = content_;
  mapistore::ApplyStoreRules(shown);
  out = shown.props;
  out.Set(Prop::Number(PR_OBJECT_TYPE, MAPI_MESSAGE));
  if (open_) {
    out.Set(Prop::Binary(PR_ENTRYID, open_->store().EntryIdOf(ObjectKind::Message, number_)));
    out.Set(Prop::Binary(PR_PARENT_ENTRYID, open_->store().EntryIdOf(ObjectKind::Folder, folder_)));
    out.Set(Prop::Binary(PR_STORE_ENTRYID, open_->store_entry_id()));
  }
  return S_OK;
}

bool MessageObject::IsComputed(uint32_t tag) const {
  switch (PROP_ID(tag)) {
    case PROP_ID(PR_ENTRYID):
    case PROP_ID(PR_PARENT_ENTRYID):
    case PROP_ID(PR_OBJECT_TYPE):
    case PROP_ID(PR_STORE_ENTRYID):
    case PROP_ID(PR_DISPLAY_TO):
    case PROP_ID(PR_DISPLAY_CC):
    case PROP_ID(PR_DISPLAY_BCC):
      return true;
    default:
      return false;
  }
}

// The caller's message flags are merged with the present ones instead of replacing them; other
// properties are set as given. The flags' id under a different type is refused, since such a value
// could not be merged as a number and would displace the real flags.
SCODE MessageObject::Write(const std::vector<Prop>& props) {
  for (const Prop& p : props) {
    if (p.tag == PR_MESSAGE_FLAGS) {
      int32_t stored = static_cast<int32_t>(content_.props.Number(PR_MESSAGE_FLAGS));
      content_.props.Set(Prop::Number(PR_MESSAGE_FLAGS, mapistore::MergeCallerFlags(stored, p.Long())));
    } else if (p.id() == PROP_ID(PR_MESSAGE_FLAGS)) {
      return MAPI_E_UNEXPECTED_TYPE;
    } else {
      content_.props.Set(p);
    }
  }
  return S_OK;
}

SCODE MessageObject::Erase(const std::vector<uint16_t>& ids) {
  for (uint16_t id : ids) content_.props.Erase(id);
  return S_OK;
}

SCODE MessageObject::Save(ULONG flags) {
  // Checked at the outermost message only: by then content_ contains the whole nest, while an
  // embedded save merely hands its part upward.
  if (!parent_ && !mapistore::WithinNestingLimit(content_)) return MAPI_E_TOO_COMPLEX;
  SCODE sc = mapistore::ResolveReferences(content_);
  if (sc != S_OK) return sc;
  mapistore::ApplyStoreRules(content_);
  if (parent_) {
    // The copy has to be taken before the files are forgotten, or the attachment would receive
    // content that no longer refers to them as its own.
    parent_->PutEmbedded(content_);
    mapistore::ForgetHandedFiles(content_);  // the attachment has them now
    return S_OK;
  }
  // Inbound mail is saved held, out of every folder, until the spooler delivers it.
  bool stays_held = held_ && !(flags & MAPI_SPOOLER_DELIVER);
  if (held_ && !stays_held) content_.props.Erase(PROP_ID(PR_RECEIPT));  // the transport has written it
  mapistore::Store& s = open_->store();
  // No state is normal for a message not saved yet; it means deletion only when stored_ is set.
  const mapistore::MessageState* state = s.message(number_);
  if (stored_ && !state) return MAPI_E_OBJECT_DELETED;                              // deleted since it was opened
  if (state && state->folder != mapistore::kHeldMessages) folder_ = state->folder;  // it may have been moved since
  // The last argument marks new mail. For a held message created in the receive folder, Save(0)
  // stores it under kHeldMessages with false. A later save with MAPI_SPOOLER_DELIVER finds it
  // still there, so folder_ keeps the receive folder, and the message is saved into it with true.
  sc = s.SaveMessage(number_, stays_held ? mapistore::kHeldMessages : folder_, content_, delivery_ && !stays_held);
  if (sc != S_OK) return sc;
  // Reached only after a successful save, so a failed one leaves the files in place for another
  // try.
  mapistore::RemoveHandedFiles(content_);  // their data is in the store now
  stored_ = true;
  held_ = stays_held;
  return S_OK;
}

// The number is the key: saving the same attachment again replaces its earlier part, and a number
// not in the list is appended.
void MessageObject::PutAttachment(const mapistore::Attachment& a) {
  mapistore::Attachment* existing = content_.FindAttachment(a.number);
  if (existing)
    *existing = a;
  else
    content_.attachments.push_back(a);
}

HRESULT STDMETHODCALLTYPE MessageObject::GetAttachmentTable(ULONG, LPMAPITABLE* table) try {
  if (!table) return MAPI_E_INVALID_PARAMETER;
  std::vector<mapistore::TableRow> rows;
  for (const mapistore::Attachment& a : content_.attachments) {
    // The rows are built from the message's working copy, so they include attachments saved into
    // the message but not yet into the store.
    mapistore::TableRow row{a.number, 0, mapistore::Summarize(a.props)};
    // The number lives beside the properties, not among them, so it is added to the row here.
    row.props.Set(Prop::Number(PR_ATTACH_NUM, a.number));
    rows.push_back(std::move(row));
  }
  *table = new TableObject({PR_ATTACH_NUM, PR_ATTACH_METHOD, PR_ATTACH_FILENAME, PR_ATTACH_EXTENSION,
                            PR_ATTACH_PATHNAME, PR_RENDERING_POSITION},
                           std::move(rows));
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE MessageObject::OpenAttach(ULONG number, LPCIID, ULONG, LPATTACH* attach) try {
  if (!attach) return MAPI_E_INVALID_PARAMETER;
  const mapistore::Attachment* a = content_.FindAttachment(number);
  if (!a) return MAPI_E_NOT_FOUND;
  // Each open works on its own copy. If one attachment is opened twice and both are saved, the
  // later save replaces the earlier one as a whole.
  mapistore::Attachment copy = *a;
  mapistore::ForgetHandedFiles(copy);  // the message still removes them
  *attach = new AttachObject(this, std::move(copy));
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE MessageObject::CreateAttach(LPCIID, ULONG, ULONG* number, LPATTACH* attach) try {
  if (!attach) return MAPI_E_INVALID_PARAMETER;
  mapistore::Attachment a;
  // The number is used up at creation, but the attachment joins the message only at its own save.
  // With the counter at 3, this one gets 3 and the next gets 4 even if 3 is dropped unsaved.
  a.number = content_.next_attach_number++;
  if (number) *number = a.number;
  *attach = new AttachObject(this, a);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE MessageObject::DeleteAttach(ULONG number, ULONG_PTR, LPVOID, ULONG) try {
  auto& list = content_.attachments;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].number == number) {
      list.erase(list.begin() + static_cast<long>(i));
      return S_OK;
    }
  }
  return MAPI_E_NOT_FOUND;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE MessageObject::GetRecipientTable(ULONG, LPMAPITABLE* table) try {
  if (!table) return MAPI_E_INVALID_PARAMETER;
  std::vector<mapistore::TableRow> rows;
  // PR_ROWID also keys the table row; it is what ModifyRecipients later uses to find the
  // recipient.
  for (const PropBag& r : content_.recipients)
    rows.push_back(mapistore::TableRow{static_cast<uint64_t>(r.Number(PR_ROWID)), 0, r});
  *table = new TableObject({PR_ROWID, PR_RECIPIENT_TYPE, PR_DISPLAY_NAME, PR_EMAIL_ADDRESS, PR_ADDRTYPE, PR_ENTRYID},
                           std::move(rows));
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

SCODE MessageObject::AddRecipients(const ADRLISTCOMP& group, ULONG flags) {
  for (ULONG i = 0; i < group.cEntries; ++i) {
    const ADRENTRY& e = group.aEntries[i];
    if (e.cValues && !e.rgPropVals) return MAPI_E_INVALID_PARAMETER;
    PropBag r;
    for (ULONG k = 0; k < e.cValues; ++k) {
      // Row sets mark a missing column as PT_ERROR, so a row read from a table can be passed back
      // without storing those markers.
      if (PROP_TYPE(e.rgPropVals[k].ulPropTag) == PT_ERROR) continue;
      Prop p;
      SCODE sc = ToProp(e.rgPropVals[k], p);
      if (sc != S_OK) return sc;
      r.Set(std::move(p));
    }
    // The group's type is a default; an entry that carries its own PR_RECIPIENT_TYPE keeps it.
    if (!r.FindTag(PR_RECIPIENT_TYPE)) r.Set(Prop::Number(PR_RECIPIENT_TYPE, group.ulRecipType));
    auto& list = content_.recipients;
    // The two defaults differ on purpose: when both sides lack a PR_ROWID, -1 is compared with -2
    // and they do not match, so a request without a row id ends in MAPI_E_NOT_FOUND instead of
    // hitting some recipient.
    auto same_row = [&](const PropBag& b) { return b.Number(PR_ROWID, -1) == r.Number(PR_ROWID, -2); };
    if (flags & (MODRECIP_MODIFY | MODRECIP_REMOVE)) {
      auto it = std::find_if(list.begin(), list.end(), same_row);
      if (it == list.end()) return MAPI_E_NOT_FOUND;
      // Remove wins if both flags are set. Modify replaces the whole recipient, so properties
      // absent from the entry are gone afterwards.
      if (flags & MODRECIP_REMOVE)
        list.erase(it);
      else
        *it = r;
    } else {
      // Overwrites a PR_ROWID sent by the caller. Replacing the whole list does not restart the
      // counter: at 3, two new recipients become 3 and 4.
      r.Set(Prop::Number(PR_ROWID, content_.next_row_id++));
      list.push_back(std::move(r));
    }
  }
  return S_OK;
}

// Add (1) appends, modify (2) and remove (4) find the recipient by its PR_ROWID; flags 0 replace them all.
HRESULT STDMETHODCALLTYPE MessageObject::ModifyRecipients(ULONG flags, LPADRLIST mods) try {
  if (!mods) return MAPI_E_INVALID_PARAMETER;
  std::vector<PropBag> before = content_.recipients;
  uint32_t next_before = content_.next_row_id;
  // With flags 0 AddRecipients takes its append branch, so clearing first makes the call a
  // replacement; a list without entries leaves no recipients.
  if (flags == 0) content_.recipients.clear();
  for (ULONG g = 0; g < mods->cComponents; ++g) {
    if (!mods->aComponents[g]) continue;
    SCODE sc = AddRecipients(*mods->aComponents[g], flags);
    if (sc != S_OK) {  // all or nothing
      content_.recipients = before;
      content_.next_row_id = next_before;
      return sc;
    }
  }
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

// The flags are set directly in content_, bypassing the merge in Write that applies to callers. An
// embedded message is refused, as its save would go to an attachment and not to the store.
HRESULT STDMETHODCALLTYPE MessageObject::SubmitMessage(ULONG) try {
  if (parent_) return MAPI_E_NO_SUPPORT;
  int32_t flags = static_cast<int32_t>(content_.props.Number(PR_MESSAGE_FLAGS));
  content_.props.Set(Prop::Number(PR_MESSAGE_FLAGS, flags | MSGFLAG_SUBMIT | MSGFLAG_UNSENT));
  return Save(0);
} catch (...) {
  return boundary::FailureStatus();
}

// Marks the message read (flags SETREAD_CLEAR: unread); a saved message keeps the change at once.
HRESULT STDMETHODCALLTYPE MessageObject::SetReadFlag(ULONG flags) try {
  auto apply = [&](mapistore::MessageContent& c) {
    int32_t f = static_cast<int32_t>(c.props.Number(PR_MESSAGE_FLAGS));
    f = (flags & SETREAD_CLEAR) ? f & ~MSGFLAG_READ : f | MSGFLAG_READ;
    c.props.Set(Prop::Number(PR_MESSAGE_FLAGS, f));
  };
  apply(content_);
  // An embedded message, or one the store does not hold, keeps the change in its working copy
  // alone.
  if (parent_ || !open_->store().message(number_)) return S_OK;
  mapistore::MessageContent stored;
  SCODE sc = open_->store().LoadContent(number_, stored);
  if (sc != S_OK) return sc;
  // The flag is applied a second time to freshly loaded content. Saving content_ here would also
  // commit the caller's unsaved edits.
  apply(stored);
  // Saved into the folder where the message is now, with false so that a change of the read flag
  // is not announced as new mail.
  return open_->store().SaveMessage(number_, open_->store().message(number_)->folder, stored, false);
} catch (...) {
  return boundary::FailureStatus();
}

AttachObject::AttachObject(MessageObject* message, mapistore::Attachment part)
    : message_(message), part_(std::move(part)) {
  message_->AddRef();
}

AttachObject::~AttachObject() {
  mapistore::RemoveHandedFiles(part_);  // an attachment never saved
  message_->Release();
}

SCODE AttachObject::Current(PropBag& out) {
  out = part_.props;
  out.Set(Prop::Number(PR_ATTACH_NUM, part_.number));
  out.Set(Prop::Number(PR_OBJECT_TYPE, MAPI_ATTACH));
  // The value 0 is only a marker that an embedded message exists; the content itself is reached
  // through OpenObject.
  if (!part_.embedded.empty()) out.Set(Prop::Number(PR_ATTACH_DATA_OBJ, 0));
  return S_OK;
}

bool AttachObject::IsComputed(uint32_t tag) const {
  return PROP_ID(tag) == PROP_ID(PR_ATTACH_NUM) || PROP_ID(tag) == PROP_ID(PR_OBJECT_TYPE);
}

SCODE AttachObject::Write(const std::vector<Prop>& props) {
  for (const Prop& p : props) part_.props.Set(p);
  return S_OK;
}

SCODE AttachObject::Erase(const std::vector<uint16_t>& ids) {
  for (uint16_t id : ids) {
    // The embedded message is kept outside the property bag, so erasing its property has to clear
    // it separately.
    if (id == PROP_ID(PR_ATTACH_DATA_OBJ)) part_.embedded.clear();
    part_.props.Erase(id);
  }
  return S_OK;
}

SCODE AttachObject::Save(ULONG) {
  message_->PutAttachment(part_);
  mapistore::ForgetHandedFiles(part_);  // the message has them now
  return S_OK;
}

// The vector serves as an optional value: it is empty or, after this, holds exactly one content.
void AttachObject::PutEmbedded(const mapistore::MessageContent& content) { part_.embedded.assign(1, content); }

SCODE AttachObject::OpenObject(ULONG tag, LPCIID iid, ULONG flags, LPUNKNOWN* out) {
  // Only the mark on the part matters here; the empty object returned just gives the caller the
  // interface it asked for.
  if (tag == kHandedFileTag && (flags & MAPI_CREATE)) {
    part_.handed_file = true;
    *out = new FixedPropObject(PropBag());
    return S_OK;
  }
  if (PROP_ID(tag) != PROP_ID(PR_ATTACH_DATA_OBJ)) return MAPI_E_NO_SUPPORT;
  if (iid && !(*iid == IID_IMessage) && !(*iid == IID_IUnknown)) return MAPI_E_INTERFACE_NOT_SUPPORTED;
  if (part_.embedded.empty() && !(flags & MAPI_CREATE)) return MAPI_E_NOT_FOUND;
  // MAPI_CREATE on an attachment that already has an embedded message opens the existing one and
  // does not start afresh. Edits come back through PutEmbedded when the inner message is saved.
  mapistore::MessageContent inner = part_.embedded.empty() ? mapistore::MessageContent() : part_.embedded.front();
  mapistore::ForgetHandedFiles(inner);  // the attachment still removes them
  *out = static_cast<IMessage*>(MessageObject::Embedded(this, std::move(inner)));
  return S_OK;
}

// An embedded message handed over as an object (a copy of another attachment) is copied in.
SCODE AttachObject::SetObject(ULONG tag, LPUNKNOWN object) {
  // The cast gives null for a null pointer and for an object of another implementation, and both
  // are refused.
  auto* message = dynamic_cast<MessageObject*>(object);
  if (PROP_ID(tag) != PROP_ID(PR_ATTACH_DATA_OBJ) || !message) return MAPI_E_UNEXPECTED_TYPE;
  part_.embedded.assign(1, message->content());
  mapistore::ForgetHandedFiles(part_.embedded.front());  // they stay the other message's
  return S_OK;
}

}  // namespace mapicom
