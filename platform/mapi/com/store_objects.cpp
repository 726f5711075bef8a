/*
 * Presents a message store and its folders as COM objects that keep little of their own: the
 * shared OpenStore and, for a folder, its number. Entry identifiers from callers are resolved to a
 * kind and a number, and the work is then passed to the store. Folder property changes go to the
 * store as they are written, unlike those of a message, which wait for its save. Helpers let
 * exceptions through; the interface methods that call them turn these into a status, so that none
 * crosses the COM boundary.
 */
#include "store_objects.h"

#include "boundary.h"
#include "message_object.h"
#include "table_object.h"

namespace mapicom {

using mapistore::ObjectKind;

// Shared by the store's and the folders' OpenEntry, so a folder can open any entry of its store,
// not just its own children. An empty identifier leaves the defaults below in place and opens the
// root folder.
SCODE OpenStoreEntry(const std::shared_ptr<OpenStore>& open, ULONG cb, const void* id, ULONG* type, LPUNKNOWN* out) {
  if (!out) return MAPI_E_INVALID_PARAMETER;
  *out = nullptr;
  mapistore::Store& s = open->store();
  ObjectKind kind = ObjectKind::Folder;
  uint64_t number = mapistore::kRootFolder;
  if (cb != 0 && !s.Resolve(id, cb, kind, number)) return MAPI_E_INVALID_ENTRYID;
  switch (kind) {
    case ObjectKind::Folder:
      if (!s.folder(number)) return MAPI_E_NOT_FOUND;
      *out = static_cast<IMAPIFolder*>(new FolderObject(open, number));
      if (type) *type = MAPI_FOLDER;
      return S_OK;
    case ObjectKind::Message: {
      MessageObject* m;
      // `m` is set only when this succeeds, so it must not be read before the check.
      SCODE sc = MessageObject::OpenSaved(open, number, m);
      if (sc != S_OK) return sc;
      *out = static_cast<IMessage*>(m);
      if (type) *type = MAPI_MESSAGE;
      return S_OK;
    }
  }
  // Reached only if Resolve reports a kind that the switch does not handle.
  return MAPI_E_INVALID_ENTRYID;
}

MsgStoreObject::MsgStoreObject(std::shared_ptr<OpenStore> open, INewMailPoll* poll)
    : open_(std::move(open)), poll_(poll) {
  if (poll_) poll_->AddRef();
}

MsgStoreObject::~MsgStoreObject() {
  if (poll_) poll_->Release();
}

SCODE MsgStoreObject::Current(PropBag& out) {
  out = PropBag();
  out.Set(Prop::Text(PR_DISPLAY_NAME, open_->display_name()));
  out.Set(Prop::Binary(PR_ENTRYID, open_->store_entry_id()));
  out.Set(Prop::Binary(PR_STORE_ENTRYID, open_->store_entry_id()));
  out.Set(Prop::Number(PR_OBJECT_TYPE, MAPI_STORE));
  return S_OK;
}

HRESULT STDMETHODCALLTYPE MsgStoreObject::OpenEntry(ULONG cb, LPENTRYID id, LPCIID, ULONG, ULONG* type,
                                                    LPUNKNOWN* out) try {
  return OpenStoreEntry(open_, cb, id, type, out);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE MsgStoreObject::CompareEntryIDs(ULONG cb1, LPENTRYID id1, ULONG cb2, LPENTRYID id2, ULONG,
                                                          ULONG* result) try {
  if (!result) return MAPI_E_INVALID_PARAMETER;
  *result = 0;
  mapistore::EntryId a, b;
  // Parsed only to validate: a malformed identifier gives an error, not the answer that the two
  // differ. The store is not consulted, so identifiers of deleted objects can be compared too.
  if (!mapistore::ParseEntryId(id1, cb1, a) || !mapistore::ParseEntryId(id2, cb2, b)) return MAPI_E_INVALID_ENTRYID;
  *result = mapistore::SameEntryId(id1, cb1, id2, cb2);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

// The entry identifier is ignored, so a registration covers new mail in the whole store. Other
// events may be in the mask, but only new mail is reported, and a mask without it is refused.
HRESULT STDMETHODCALLTYPE MsgStoreObject::RegisterNotification(ULONG, LPENTRYID, ULONG mask, LPNOTIFCALLBACK callback,
                                                               LPVOID context, LPUNKNOWN* connection) try {
  if (!callback || !connection) return MAPI_E_INVALID_PARAMETER;
  if (!(mask & fnevNewMail)) return MAPI_E_NO_SUPPORT;
  // The connection captures this pointer and not the object, so it keeps the store open and can
  // still unregister after the MsgStoreObject is gone.
  std::shared_ptr<OpenStore> open = open_;
  unsigned id = open->AddNewMailRegistration(callback, context);
  *connection = new Connection([open, id]() { open->RemoveNewMailRegistration(id); });
  // Polling comes last, when the registration and the caller's connection are both in place, so
  // mail announced during the poll reaches the new callback.
  if (poll_) poll_->PollNow();
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

// The message class is ignored: every class gets the same receive folder.
HRESULT STDMETHODCALLTYPE MsgStoreObject::GetReceiveFolder(LPSTR, ULONG, ULONG* cb, LPENTRYID* id) try {
  mapistore::Store& s = open_->store();
  return ToEntryIdBuffer(s.EntryIdOf(ObjectKind::Folder, s.receive_folder()), cb, id);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE MsgStoreObject::GetOutgoingQueue(ULONG, LPMAPITABLE* table) try {
  if (!table) return MAPI_E_INVALID_PARAMETER;
  mapistore::Store& s = open_->store();
  std::vector<mapistore::TableRow> rows;
  // The rows are collected once; messages submitted later appear in the next table asked for.
  for (uint64_t id : s.Submitted()) {
    mapistore::TableRow row{id, 0, {}};
    row.props.Set(Prop::Binary(PR_ENTRYID, s.EntryIdOf(ObjectKind::Message, id)));
    row.props.Set(Prop::Binary(PR_PARENT_ENTRYID, s.EntryIdOf(ObjectKind::Folder, s.message(id)->folder)));
    rows.push_back(std::move(row));
  }
  *table = new TableObject({PR_ENTRYID, PR_PARENT_ENTRYID}, std::move(rows));
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE MsgStoreObject::GetLastError(HRESULT hr, ULONG, LPMAPIERROR* error) try {
  if (!error) return MAPI_E_INVALID_PARAMETER;
  *error = nullptr;
  std::vector<std::string> report = open_->store().DamageReport();
  // Only the warning that a damaged store gives on opening has a text here. Other codes, or an
  // empty report, succeed with a null error, so callers have to check the pointer as well as the
  // status.
  if (hr != MAPI_W_ERRORS_RETURNED || report.empty()) return S_OK;
  std::string text;
  // The separator goes in front of every line but the first: "a" and "b" become "a\nb", with no
  // line break at the end.
  for (const std::string& line : report) text += (text.empty() ? "" : "\n") + line;
  return ToErrorBuffer(text, "CVSTORE", error);
} catch (...) {
  return boundary::FailureStatus();
}

// Nothing is cached: the row and the message count are taken from the store on each call, and a
// folder deleted in the meantime is reported as such.
SCODE FolderObject::Current(PropBag& out) {
  mapistore::Store& s = open_->store();
  if (!s.folder(id_)) return MAPI_E_OBJECT_DELETED;
  out = mapistore::FolderRow(s, id_, s.Depth(id_));
  out.Set(Prop::Number(PR_CONTENT_COUNT, static_cast<int64_t>(s.MessagesIn(id_).size())));
  out.Set(Prop::Binary(PR_STORE_ENTRYID, open_->store_entry_id()));
  return S_OK;
}

// Compared by property id alone, so the type given in the tag makes no difference.
bool FolderObject::IsComputed(uint32_t tag) const {
  switch (PROP_ID(tag)) {
    case PROP_ID(PR_ENTRYID):
    case PROP_ID(PR_PARENT_ENTRYID):
    case PROP_ID(PR_DEPTH):
    case PROP_ID(PR_OBJECT_TYPE):
    case PROP_ID(PR_SUBFOLDERS):
    case PROP_ID(PR_CONTENT_COUNT):
    case PROP_ID(PR_STORE_ENTRYID):
      return true;
    default:
      return false;
  }
}

SCODE FolderObject::Write(const std::vector<Prop>& props) {
  const mapistore::FolderState* f = open_->store().folder(id_);
  if (!f) return MAPI_E_OBJECT_DELETED;
  // The new values are merged into a copy of the folder's properties, and the full bag goes to the
  // store in one call. Properties not named by the caller are thus carried along, and nothing is
  // changed in the store's own state directly.
  PropBag bag = f->props;
  for (const Prop& p : props) bag.Set(p);
  return open_->store().SetFolderProps(id_, bag);
}

SCODE FolderObject::Erase(const std::vector<uint16_t>& ids) {
  const mapistore::FolderState* f = open_->store().folder(id_);
  if (!f) return MAPI_E_OBJECT_DELETED;
  PropBag bag = f->props;
  for (uint16_t id : ids) bag.Erase(id);
  return open_->store().SetFolderProps(id_, bag);
}

// The table is live, built on the store itself and not on collected rows. open_ is passed along
// because the store it owns has to outlast the table.
SCODE FolderObject::MakeTable(mapistore::LiveTable::Kind kind, LPMAPITABLE* table) {
  if (!table) return MAPI_E_INVALID_PARAMETER;
  if (!open_->store().folder(id_)) return MAPI_E_OBJECT_DELETED;
  *table = new TableObject(open_,
                           std::unique_ptr<mapistore::LiveTable>(new mapistore::LiveTable(open_->store(), kind, id_)));
  return S_OK;
}

HRESULT STDMETHODCALLTYPE FolderObject::GetContentsTable(ULONG, LPMAPITABLE* table) try {
  return MakeTable(mapistore::LiveTable::Kind::Contents, table);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE FolderObject::GetHierarchyTable(ULONG flags, LPMAPITABLE* table) try {
  // Without CONVENIENT_DEPTH the table covers the hierarchy's Hierarchy kind; with it, the
  // DeepHierarchy kind.
  return MakeTable(
      flags & CONVENIENT_DEPTH ? mapistore::LiveTable::Kind::DeepHierarchy : mapistore::LiveTable::Kind::Hierarchy,
      table);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE FolderObject::OpenEntry(ULONG cb, LPENTRYID id, LPCIID, ULONG, ULONG* type,
                                                  LPUNKNOWN* out) try {
  return OpenStoreEntry(open_, cb, id, type, out);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE FolderObject::CreateMessage(LPCIID, ULONG flags, LPMESSAGE* message) try {
  if (!message) return MAPI_E_INVALID_PARAMETER;
  if (!open_->store().folder(id_)) return MAPI_E_OBJECT_DELETED;
  // Checked here, so that a caller learns of a read-only store before filling in a message it
  // could not save.
  if (!open_->store().writable()) return MAPI_E_NO_ACCESS;
  *message = MessageObject::CreateIn(open_, id_, (flags & MAPI_SPOOLER_INBOUND) != 0);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

// Resolves the whole list before its callers touch the store, so one bad identifier, or one naming
// a folder, fails the call with nothing copied or deleted. A list of no entries is valid, even
// with a null array. On failure `out` may hold the numbers found so far, which the callers drop.
SCODE FolderObject::MessageNumbers(LPENTRYLIST list, std::vector<uint64_t>& out) const {
  if (!list || (list->cValues && !list->lpbin)) return MAPI_E_INVALID_PARAMETER;
  for (ULONG i = 0; i < list->cValues; ++i) {
    ObjectKind kind;
    uint64_t number;
    // The order matters: `kind` has no value until Resolve has succeeded.
    if (!open_->store().Resolve(list->lpbin[i].lpb, list->lpbin[i].cb, kind, number) || kind != ObjectKind::Message)
      return MAPI_E_INVALID_ENTRYID;
    out.push_back(number);
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE FolderObject::CopyMessages(LPENTRYLIST list, LPMAPIFOLDER dest, ULONG_PTR, LPVOID,
                                                     ULONG flags, ULONG* done) try {
  // Gives null for a null destination and for a folder of another implementation; both count as
  // invalid.
  auto* target = dynamic_cast<FolderObject*>(dest);
  if (!target) return MAPI_E_INVALID_PARAMETER;
  // Compares the shared open store, not the directory, so two separate opens of one directory
  // count as different stores.
  if (target->open_ != open_) return MAPI_E_NO_SUPPORT;  // messages move only inside one store
  std::vector<uint64_t> ids;
  SCODE sc = MessageNumbers(list, ids);
  if (sc != S_OK) return sc;
  uint32_t count = 0;
  sc = open_->store().CopyMessages(id_, ids, target->id_, (flags & MESSAGE_MOVE) != 0, count);
  // Reported whatever the status, so that a caller can see how many messages were handled before a
  // failure.
  if (done) *done = count;
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE FolderObject::DeleteMessages(LPENTRYLIST list, ULONG_PTR, LPVOID, ULONG, ULONG* done) try {
  std::vector<uint64_t> ids;
  SCODE sc = MessageNumbers(list, ids);
  if (sc != S_OK) return sc;
  uint32_t count = 0;
  sc = open_->store().DeleteMessages(id_, ids, count);
  if (done) *done = count;
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE FolderObject::CreateFolder(ULONG, LPSTR name, LPSTR comment, LPCIID, ULONG,
                                                     LPMAPIFOLDER* folder) try {
  if (!name) return MAPI_E_INVALID_PARAMETER;
  uint64_t id;
  SCODE sc = open_->store().CreateFolder(id_, name, comment ? comment : "", id);
  // The new folder is created even if the caller does not want an object for it.
  if (sc == S_OK && folder) *folder = new FolderObject(open_, id);
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE FolderObject::CopyFolder(LPMAPIFOLDER dest, LPSTR name, ULONG_PTR, LPVOID, ULONG flags) try {
  auto* target = dynamic_cast<FolderObject*>(dest);
  if (!target) return MAPI_E_INVALID_PARAMETER;
  // As with messages, both folders have to belong to the same open store.
  if (target->open_ != open_) return MAPI_E_NO_SUPPORT;
  return open_->store().CopyFolder(id_, target->id_, name ? name : "", (flags & FOLDER_MOVE) != 0);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE FolderObject::DeleteFolder(ULONG cb, LPENTRYID id, ULONG_PTR, LPVOID, ULONG flags) try {
  ObjectKind kind;
  uint64_t number;
  if (!open_->store().Resolve(id, cb, kind, number) || kind != ObjectKind::Folder) return MAPI_E_INVALID_ENTRYID;
  // The store receives this folder as well as the one to delete, and the caller's flags unchanged.
  return open_->store().DeleteFolder(id_, number, flags);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT STDMETHODCALLTYPE FolderObject::SaveContentsSort(LPSSortOrderSet sort, ULONG flags) try {
  std::vector<mapistore::SortKey> keys;
  // The keys are converted first, so a sort order that cannot be converted leaves the saved one as
  // it was.
  SCODE sc = ToSortKeys(sort, keys);
  if (sc != S_OK) return sc;
  return open_->store().SaveContentsSort(id_, keys, (flags & RECURSIVE_SORT) != 0);
} catch (...) {
  return boundary::FailureStatus();
}

}  // namespace mapicom
