#include "store_spool.h"

#include "convert.h"
#include "mapi_memory.h"

namespace spoolerhost {

namespace {

ENTRYLIST OneEntry(const std::string& id, SBinary& bin) {
  bin.cb = static_cast<ULONG>(id.size());
  bin.lpb = reinterpret_cast<LPBYTE>(const_cast<char*>(id.data()));
  return ENTRYLIST{1, &bin};
}

}  // namespace

StoreSpool::StoreSpool(LPMDB store) : store_(store) { store_->AddRef(); }

StoreSpool::~StoreSpool() { store_->Release(); }

SCODE StoreSpool::OpenTyped(const std::string& entryId, ULONG expected, LPUNKNOWN* out) {
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  SCODE sc = store_->OpenEntry(static_cast<ULONG>(entryId.size()),
                               reinterpret_cast<LPENTRYID>(const_cast<char*>(entryId.data())), nullptr, MAPI_MODIFY,
                               &type, &object);
  if (MapiFailed(sc)) return sc;
  if (type != expected) {
    object->Release();
    return MAPI_E_INVALID_ENTRYID;
  }
  *out = object;
  return S_OK;
}

SCODE StoreSpool::OpenFolder(const std::string& entryId, LPMAPIFOLDER* folder) {
  return OpenTyped(entryId, MAPI_FOLDER, reinterpret_cast<LPUNKNOWN*>(folder));
}

SCODE StoreSpool::ReceiveFolder(std::string& entryId) {
  ULONG size = 0;
  LPENTRYID id = nullptr;
  SCODE sc = store_->GetReceiveFolder(nullptr, 0, &size, &id);
  if (!MapiFailed(sc)) entryId.assign(reinterpret_cast<const char*>(id), size);
  mapicom::Free(id);
  return sc;
}

SCODE StoreSpool::CreateInbound(LPMESSAGE* message) {
  std::string id;
  SCODE sc = ReceiveFolder(id);
  LPMAPIFOLDER folder = nullptr;
  if (!MapiFailed(sc)) sc = OpenFolder(id, &folder);
  if (MapiFailed(sc)) return sc;
  sc = folder->CreateMessage(nullptr, MAPI_SPOOLER_INBOUND, message);
  folder->Release();
  return sc;
}

SCODE StoreSpool::DeliverInbound(LPMESSAGE message) {
  return message->SaveChanges(KEEP_OPEN_READWRITE | MAPI_SPOOLER_DELIVER);
}

// An inbound message stays out of every folder until DeliverInbound; one that is not delivered is removed
// when it is released.
void StoreSpool::DiscardInbound(LPMESSAGE) {}

std::vector<std::string> StoreSpool::Submitted() {
  std::vector<std::string> out;
  folderOf_.clear();
  LPMAPITABLE table = nullptr;
  if (MapiFailed(store_->GetOutgoingQueue(0, &table))) return out;
  SizedSPropTagArray<2> columns = {2, {PR_ENTRYID, PR_PARENT_ENTRYID}};
  LPSRowSet rows = nullptr;
  if (!MapiFailed(table->SetColumns(columns.get(), 0)) && !MapiFailed(table->QueryRows(0x7FFFFFFF, 0, &rows))) {
    for (ULONG r = 0; r < rows->cRows; ++r) {
      const SPropValue* v = rows->aRow[r].lpProps;
      if (v[0].ulPropTag != PR_ENTRYID || v[1].ulPropTag != PR_PARENT_ENTRYID) continue;
      std::string id(reinterpret_cast<const char*>(v[0].Value.bin.lpb), v[0].Value.bin.cb);
      folderOf_[id].assign(reinterpret_cast<const char*>(v[1].Value.bin.lpb), v[1].Value.bin.cb);
      out.push_back(id);
    }
    mapicom::FreeRowSet(rows);
  }
  table->Release();
  return out;
}

SCODE StoreSpool::OpenSubmitted(const std::string& entryId, LPMESSAGE* message) {
  return OpenTyped(entryId, MAPI_MESSAGE, reinterpret_cast<LPUNKNOWN*>(message));
}

SCODE StoreSpool::FinishSubmitted(const std::string& entryId, spooler::SentAction action, const std::string& to) {
  LPMESSAGE message = nullptr;
  SCODE sc = OpenSubmitted(entryId, &message);
  if (MapiFailed(sc)) return sc;
  SizedSPropTagArray<1> tags = {1, {PR_MESSAGE_FLAGS}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  if (message->GetProps(tags.get(), &count, &values) == S_OK) {
    values[0].Value.l &= ~(MSGFLAG_SUBMIT | MSGFLAG_UNSENT);
    sc = message->SetProps(1, values, nullptr);
    if (!MapiFailed(sc)) sc = message->SaveChanges(0);
  }
  mapicom::Free(values);
  message->Release();
  if (MapiFailed(sc) || action == spooler::SentAction::Keep) return sc;

  LPMAPIFOLDER from = nullptr;
  sc = OpenFolder(folderOf_[entryId], &from);
  if (MapiFailed(sc)) return sc;
  SBinary bin;
  ENTRYLIST list = OneEntry(entryId, bin);
  if (action == spooler::SentAction::Delete) {
    sc = from->DeleteMessages(&list, 0, nullptr, 0, nullptr);
  } else {
    LPMAPIFOLDER dest = nullptr;
    sc = OpenFolder(to, &dest);
    if (!MapiFailed(sc)) {
      sc = from->CopyMessages(&list, dest, 0, nullptr, MESSAGE_MOVE, nullptr);
      dest->Release();
    }
  }
  from->Release();
  return sc;
}

}  // namespace spoolerhost
