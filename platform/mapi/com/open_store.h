// One open message store of the process, shared by every object that works on it, with the new-mail
// registrations made on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mapi_early.h"
#include "store.h"

namespace mapicom {

class OpenStore final : private mapistore::StoreListener {
 public:
  // The same directory gives the same open store while any object still holds it. MAPI_W_ERRORS_RETURNED: open,
  // with a damage report (Store::DamageReport).
  static SCODE Get(const std::string& directory, const std::string& display_name, const std::string& store_entry_id,
                   bool writable, std::shared_ptr<OpenStore>& out);
  ~OpenStore();

  mapistore::Store& store() { return *store_; }
  const std::string& display_name() const { return display_name_; }
  const std::string& store_entry_id() const { return store_entry_id_; }

  unsigned AddNewMailRegistration(LPNOTIFCALLBACK callback, LPVOID context);
  void RemoveNewMailRegistration(unsigned id);

 private:
  OpenStore() = default;
  void OnFolderChange(mapistore::Change, uint64_t, uint64_t) override {}
  void OnMessageChange(mapistore::Change, uint64_t, uint64_t) override {}
  void OnNewMail(uint64_t message_id, uint64_t folder_id) override;

  struct Registration {
    unsigned id;
    LPNOTIFCALLBACK callback;
    LPVOID context;
  };
  std::unique_ptr<mapistore::Store> store_;
  std::string directory_;
  std::string display_name_;
  std::string store_entry_id_;
  std::vector<Registration> registrations_;
  unsigned next_registration_ = 1;
};

}  // namespace mapicom
