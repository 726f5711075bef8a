/*
 * Shares one open store per directory through a process-wide map and passes the store's new-mail
 * events to registered callbacks. The map holds weak pointers, so it does not keep a store open by
 * itself; the objects using the store do. Each OpenStore listens to its store from Get until its
 * destructor.
 */
#include "open_store.h"

#include <cstring>
#include <map>

#include "mapi_memory.h"

namespace mapicom {
namespace {

std::map<std::string, std::weak_ptr<OpenStore>>& OpenStores() {
  static std::map<std::string, std::weak_ptr<OpenStore>> stores;
  return stores;
}

}  // namespace

SCODE OpenStore::Get(const std::string& directory, const std::string& display_name, const std::string& store_entry_id,
                     bool writable, std::shared_ptr<OpenStore>& out) {
  auto& stores = OpenStores();
  auto it = stores.find(directory);
  if (it != stores.end()) {
    out = it->second.lock();
    // A store opened read-only does not serve a request to write. A second one is opened and takes
    // over the map entry, while earlier holders keep theirs.
    if (out && (out->store().writable() || !writable))
      return out->store().DamageReport().empty() ? S_OK : MAPI_W_ERRORS_RETURNED;
  }
  std::unique_ptr<mapistore::Store> store;
  SCODE sc = mapistore::Store::Open(directory, writable, store);
  if (MapiFailed(sc)) return sc;
  std::shared_ptr<OpenStore> open(new OpenStore());
  open->store_ = std::move(store);
  open->directory_ = directory;
  open->display_name_ = display_name;
  open->store_entry_id_ = store_entry_id;
  open->store_->AddListener(open.get());
  stores[directory] = open;
  out = open;
  return sc;
}

OpenStore::~OpenStore() {
  store_->RemoveListener(this);
  auto it = OpenStores().find(directory_);
  // The entry may already belong to a newer open store of the same directory, so it is erased only
  // if expired.
  if (it != OpenStores().end() && it->second.expired()) OpenStores().erase(it);
}

unsigned OpenStore::AddNewMailRegistration(LPNOTIFCALLBACK callback, LPVOID context) {
  registrations_.push_back(Registration{next_registration_, callback, context});
  return next_registration_++;
}

void OpenStore::RemoveNewMailRegistration(unsigned id) {
  for (size_t i = 0; i < registrations_.size(); ++i)
    if (registrations_[i].id == id) registrations_.erase(registrations_.begin() + static_cast<long>(i));
}

void OpenStore::OnNewMail(uint64_t message_id, uint64_t folder_id) {
  if (registrations_.empty()) return;
  std::string message = store_->EntryIdOf(mapistore::ObjectKind::Message, message_id);
  std::string folder = store_->EntryIdOf(mapistore::ObjectKind::Folder, folder_id);
  void* mem;
  // One buffer holds the structure, the message's identifier and then the folder's, so a single
  // Free releases it all.
  if (Allocate(sizeof(NOTIFICATION) + message.size() + folder.size(), &mem) != S_OK) return;
  memset(mem, 0, sizeof(NOTIFICATION));
  auto* n = static_cast<LPNOTIFICATION>(mem);
  char* bytes = static_cast<char*>(mem) + sizeof(NOTIFICATION);
  memcpy(bytes, message.data(), message.size());
  memcpy(bytes + message.size(), folder.data(), folder.size());
  n->ulEventType = fnevNewMail;
  n->info.newmail.cbEntryID = static_cast<ULONG>(message.size());
  n->info.newmail.lpEntryID = reinterpret_cast<LPENTRYID>(bytes);
  n->info.newmail.cbParentID = static_cast<ULONG>(folder.size());
  n->info.newmail.lpParentID = reinterpret_cast<LPENTRYID>(bytes + message.size());
  n->info.newmail.ulMessageFlags = static_cast<ULONG>(store_->message(message_id)->flags);
  // A callback may register or unregister, so the loop runs over a copy and checks the live list
  // before each call. With 1, 2 and 3 registered, if 1 removes 2, then 2 is skipped and 3 still
  // called.
  std::vector<Registration> now = registrations_;
  for (const Registration& r : now) {
    bool still = false;
    for (const Registration& q : registrations_) still |= q.id == r.id;
    if (still) r.callback(r.context, 1, n);
  }
  Free(mem);
}

}  // namespace mapicom
