// MAPI.DLL's fourteen entry points. The suite calls MAPILogonA (extended form), MAPIFreeBuffer,
// _MAPIAllocateBuffer and _MAPIAllocateMore; the other Simple MAPI calls answer MAPI_E_NO_SUPPORT.
#include <windows.h>

#include "logon_dialog.h"
#include "mapi_memory.h"
#include "modal.h"
#include "profile_digest.h"
#include "profile_files.h"
#include "session.h"

namespace {

HINSTANCE self;
const char kLogonCaption[] = "Mail Corvan Logon";

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) self = instance;
  return TRUE;
}

// A profile name maps through CORVAN.INI [Users] to its user.prf; a profile with a digest needs the password
// it was made with. Unknown users and wrong passwords give the same status. A profile with transports starts
// the session's spooler (unless MAPI_LOGON_NO_SPOOLER); one that cannot start fails the logon, and with
// MAPI_LOGON_UI a box names the library.
extern "C" ULONG WINAPI MAPILogonA(ULONG_PTR ui, LPSTR profile_name, LPSTR password, ULONG flags, ULONG,
                                   LPMAPISESSION* session) {
  if (!session) return static_cast<ULONG>(MAPI_E_INVALID_PARAMETER);
  *session = nullptr;
  if (!(flags & MAPI_EXTENDED)) return static_cast<ULONG>(MAPI_E_NO_SUPPORT);
  std::string program = mapiwin::ModuleDirectory(self);
  std::string users = mapiwin::UsersFile(program);
  std::string user = profile_name ? profile_name : "";
  std::string secret = password ? password : "";
  if (user.empty()) {
    if (!(flags & MAPI_LOGON_UI)) return static_cast<ULONG>(MAPI_E_LOGON_FAILED);
    if (!mapidll::RunLogonDialog(self, reinterpret_cast<HWND>(ui), mapiwin::ListUsers(users), user, secret))
      return static_cast<ULONG>(MAPI_E_USER_CANCEL);
  }
  std::string profile = mapiwin::ProfilePathOf(users, user);
  std::string text;
  if (profile.empty() || !mapiwin::ReadWholeFile(profile, text)) return static_cast<ULONG>(MAPI_E_LOGON_FAILED);
  if (profile_digest::CheckPassword(secret, text) == profile_digest::Check::Refused)
    return static_cast<ULONG>(MAPI_E_LOGON_FAILED);
  auto* opened = new mapidll::SessionObject(program, profile);
  if (!(flags & MAPI_LOGON_NO_SPOOLER)) {
    mapiproviders::ProviderError error;
    SCODE sc = opened->StartSpooler(ui, flags, user, error);
    if (MapiFailed(sc)) {
      opened->Release();
      if (flags & MAPI_LOGON_UI)
        modal::ShowMessageBox(reinterpret_cast<HWND>(ui), error.message.c_str(), kLogonCaption, MB_OK | MB_ICONSTOP);
      return static_cast<ULONG>(sc);
    }
  }
  *session = opened;
  return S_OK;
}

extern "C" ULONG WINAPI MAPILogoff(ULONG_PTR, ULONG_PTR, ULONG, ULONG) { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPISendMailA() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPISendDocumentsA() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIFindNextA() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIReadMailA() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPISaveMailA() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIDeleteMailA() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIAddressA() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIDetailsA() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIResolveNameA() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }

extern "C" ULONG WINAPI MAPIFreeBuffer(LPVOID buffer) { return mapicom::LocalFreeBuffer(buffer); }

extern "C" SCODE WINAPI _MAPIAllocateBuffer(ULONG size, LPVOID* out) { return mapicom::LocalAllocateBuffer(size, out); }

extern "C" SCODE WINAPI _MAPIAllocateMore(ULONG size, LPVOID root, LPVOID* out) {
  return mapicom::LocalAllocateMore(size, root, out);
}
