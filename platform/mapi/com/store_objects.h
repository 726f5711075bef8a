// IMsgStore and IMAPIFolder of the local store.
#pragma once

#include <memory>

#include "com_object.h"
#include "open_store.h"
#include "store_provider.h"
#include "store_tables.h"

namespace mapicom {

// Overrides only Current of the property hooks, while FolderObject also takes part in writing and
// erasing. The work on entries is shared with OpenStoreEntry, a free function that needs just the
// open store, so opening by identifier does not depend on this class.
class MsgStoreObject : public PropObject<IMsgStore> {
 public:
  explicit MsgStoreObject(std::shared_ptr<OpenStore> open, INewMailPoll* poll = nullptr);
  ~MsgStoreObject() override;

  HRESULT STDMETHODCALLTYPE OpenEntry(ULONG cb, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type,
                                      LPUNKNOWN* out) override;
  HRESULT STDMETHODCALLTYPE CompareEntryIDs(ULONG cb1, LPENTRYID id1, ULONG cb2, LPENTRYID id2, ULONG flags,
                                            ULONG* result) override;
  HRESULT STDMETHODCALLTYPE RegisterNotification(ULONG cb, LPENTRYID id, ULONG mask, LPNOTIFCALLBACK callback,
                                                 LPVOID context, LPUNKNOWN* connection) override;
  // COM callers reach methods by their position in the vtable, so a position without a name still
  // needs an entry, and its number has to stay with its place.
  MAPI_UNNAMED_SLOT(Slot22)
  HRESULT STDMETHODCALLTYPE GetReceiveFolder(LPSTR message_class, ULONG flags, ULONG* cb, LPENTRYID* id) override;
  HRESULT STDMETHODCALLTYPE GetOutgoingQueue(ULONG flags, LPMAPITABLE* table) override;
  // A store opened with MAPI_W_ERRORS_RETURNED explains it: its damage report, one line after another.
  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT hr, ULONG flags, LPMAPIERROR* error) override;

 protected:
  SCODE Current(PropBag& out) override;
  // Holds for whatever tag is asked about; FolderObject decides tag by tag instead.
  bool IsComputed(uint32_t) const override { return true; }

 private:
  // Shared ownership: a folder opened from here holds its own share, so the open store lasts until
  // the last holder is gone, even if this object goes first.
  std::shared_ptr<OpenStore> open_;
  // A raw pointer, so nothing releases a reference on it automatically. Null, the constructor's
  // default, means there is no spooler to ask.
  INewMailPoll* poll_;
};

// Opens what an identifier of the store names (length 0: the root folder).
SCODE OpenStoreEntry(const std::shared_ptr<OpenStore>& open, ULONG cb, const void* id, ULONG* type, LPUNKNOWN* out);

class FolderObject : public PropObject<IMAPIFolder> {
 public:
  // Takes the number as given, without checking that the store has such a folder; that is up to
  // the caller.
  FolderObject(std::shared_ptr<OpenStore> open, uint64_t id) : open_(std::move(open)), id_(id) {}
  uint64_t id() const { return id_; }
  // Borrowed: the pointer is good only while this folder object, or another holder, keeps its
  // share of the store.
  OpenStore* open_store() const { return open_.get(); }

  HRESULT STDMETHODCALLTYPE GetContentsTable(ULONG flags, LPMAPITABLE* table) override;
  HRESULT STDMETHODCALLTYPE GetHierarchyTable(ULONG flags, LPMAPITABLE* table) override;
  HRESULT STDMETHODCALLTYPE OpenEntry(ULONG cb, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type,
                                      LPUNKNOWN* out) override;
  HRESULT STDMETHODCALLTYPE CreateMessage(LPCIID iid, ULONG flags, LPMESSAGE* message) override;
  HRESULT STDMETHODCALLTYPE CopyMessages(LPENTRYLIST list, LPMAPIFOLDER dest, ULONG_PTR ui, LPVOID progress,
                                         ULONG flags, ULONG* done) override;
  HRESULT STDMETHODCALLTYPE DeleteMessages(LPENTRYLIST list, ULONG_PTR ui, LPVOID progress, ULONG flags,
                                           ULONG* done) override;
  HRESULT STDMETHODCALLTYPE CreateFolder(ULONG type, LPSTR name, LPSTR comment, LPCIID iid, ULONG flags,
                                         LPMAPIFOLDER* folder) override;
  HRESULT STDMETHODCALLTYPE CopyFolder(LPMAPIFOLDER dest, LPSTR name, ULONG_PTR ui, LPVOID progress,
                                       ULONG flags) override;
  HRESULT STDMETHODCALLTYPE DeleteFolder(ULONG cb, LPENTRYID id, ULONG_PTR ui, LPVOID progress, ULONG flags) override;
  MAPI_UNNAMED_SLOT(Slot28)
  MAPI_UNNAMED_SLOT(Slot29)
  MAPI_UNNAMED_SLOT(Slot30)
  MAPI_UNNAMED_SLOT(Slot31)
  HRESULT STDMETHODCALLTYPE SaveContentsSort(LPSSortOrderSet sort, ULONG flags) override;

 protected:
  SCODE Current(PropBag& out) override;
  SCODE Write(const std::vector<Prop>& props) override;
  // Takes the 16-bit property ids, not whole tags, so the type half plays no part: tag 0x3001001E
  // is named here as 0x3001.
  SCODE Erase(const std::vector<uint16_t>& ids) override;
  bool IsComputed(uint32_t tag) const override;

 private:
  // Callers name messages by entry identifiers, the store by 64-bit numbers; the numbers come back
  // through `out` and the outcome through the return value.
  SCODE MessageNumbers(LPENTRYLIST list, std::vector<uint64_t>& out) const;
  SCODE MakeTable(mapistore::LiveTable::Kind kind, LPMAPITABLE* table);

  std::shared_ptr<OpenStore> open_;
  // The store's own number for the folder, not an entry identifier; Store::EntryIdOf with
  // ObjectKind::Folder turns it into the bytes callers see.
  uint64_t id_;
};

}  // namespace mapicom
