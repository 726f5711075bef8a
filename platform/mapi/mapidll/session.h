// The session MAPILogonA hands back: the profile's message stores, its address book, its profile section,
// and the spooler of its transports.
#pragma once

#include <memory>
#include <string>

#include "com_object.h"
#include "logon_spooler.h"

namespace mapidll {

class SessionObject : public mapicom::ComObject<IMAPISession> {
 public:
  SessionObject(std::string program_directory, std::string profile_path)
      : program_directory_(std::move(program_directory)), profile_path_(std::move(profile_path)) {}

  // Starts the spooler on the default store when the profile names transports; on failure nothing of it
  // stays and `error` names the library.
  SCODE StartSpooler(ULONG_PTR ui, ULONG logon_flags, const std::string& user, mapiproviders::ProviderError& error);

  // The last release of a session that was not logged off logs it off.
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT, ULONG, LPMAPIERROR*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE GetMsgStoresTable(ULONG flags, LPMAPITABLE* table) override;
  HRESULT STDMETHODCALLTYPE OpenMsgStore(ULONG_PTR ui, ULONG reserved, ULONG cb, LPENTRYID id, LPCIID iid, ULONG flags,
                                         LPMDB* store) override;
  HRESULT STDMETHODCALLTYPE OpenAddressBook(ULONG_PTR ui, LPCIID iid, ULONG flags, LPADRBOOK* book) override;
  HRESULT STDMETHODCALLTYPE OpenProfileSection(LPMAPIUID uid, LPCIID iid, ULONG flags, LPPROFSECT* section) override;
  MAPI_UNNAMED_SLOT(Slot8)
  MAPI_UNNAMED_SLOT(Slot9)
  MAPI_UNNAMED_SLOT(Slot10)
  MAPI_UNNAMED_SLOT(Slot11)
  MAPI_UNNAMED_SLOT(Slot12)
  MAPI_UNNAMED_SLOT(Slot13)
  MAPI_UNNAMED_SLOT(Slot14)
  MAPI_UNNAMED_SLOT(Slot15)
  HRESULT STDMETHODCALLTYPE Logoff(ULONG_PTR ui, ULONG flags, ULONG reserved) override;

 private:
  std::string program_directory_;
  SCODE OpenStoreOfSection(const std::string& section, ULONG flags, LPMDB* store);
  void CloseAddressBook();

  std::string profile_path_;
  bool logged_off_ = false;
  std::unique_ptr<LogonSpooler> spooler_;
  LPADRBOOK book_ = nullptr;  // one for the session, opened at first use
};

}  // namespace mapidll
