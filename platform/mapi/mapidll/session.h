// The session MAPILogonA hands back: the profile's message stores and its profile section.
#pragma once

#include <string>

#include "com_object.h"

namespace mapidll {

class SessionObject : public mapicom::ComObject<IMAPISession> {
 public:
  SessionObject(std::string program_directory, std::string profile_path)
      : program_directory_(std::move(program_directory)), profile_path_(std::move(profile_path)) {}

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
  std::string profile_path_;
  bool logged_off_ = false;
};

}  // namespace mapidll
