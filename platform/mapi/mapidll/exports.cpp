// MAPI.DLL's fourteen entry points. The suite calls MAPILogonA (extended form), MAPIFreeBuffer,
// _MAPIAllocateBuffer and _MAPIAllocateMore; the other Simple MAPI calls answer MAPI_E_NO_SUPPORT.
#include <windows.h>

#include "boundary.h"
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

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) noexcept {
  if (reason == DLL_PROCESS_ATTACH) self = instance;
  return TRUE;
}

// A profile name maps through CORVAN.INI [Users] to its user.prf; a profile with a digest needs the password
// it was made with. Unknown users and wrong passwords give the same status. A profile with transports starts
// the session's spooler (unless MAPI_LOGON_NO_SPOOLER); one that cannot start fails the logon, and with
// MAPI_LOGON_UI a box names the library.
extern "C" ULONG WINAPI MAPILogonA(ULONG_PTR ui, LPSTR profile_name, LPSTR password, ULONG flags, ULONG,
                                   LPMAPISESSION* session) try {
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
} catch (...) {
  return static_cast<ULONG>(boundary::FailureStatus());
}

extern "C" ULONG WINAPI MAPILogoff(ULONG_PTR, ULONG_PTR, ULONG, ULONG) noexcept {
  return static_cast<ULONG>(MAPI_E_NO_SUPPORT);
}
extern "C" ULONG WINAPI MAPISendMailA() noexcept { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPISendDocumentsA() noexcept { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIFindNextA() noexcept { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIReadMailA() noexcept { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPISaveMailA() noexcept { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIDeleteMailA() noexcept { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIAddressA() noexcept { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIDetailsA() noexcept { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
extern "C" ULONG WINAPI MAPIResolveNameA() noexcept { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }

// The memory routines allocate with the C run time's calloc: nothing is thrown.
extern "C" ULONG WINAPI MAPIFreeBuffer(LPVOID buffer) noexcept { return mapicom::LocalFreeBuffer(buffer); }

extern "C" SCODE WINAPI _MAPIAllocateBuffer(ULONG size, LPVOID* out) noexcept {
  return mapicom::LocalAllocateBuffer(size, out);
}

extern "C" SCODE WINAPI _MAPIAllocateMore(ULONG size, LPVOID root, LPVOID* out) noexcept {
  return mapicom::LocalAllocateMore(size, root, out);
}
