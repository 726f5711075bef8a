// CVSTORE.DLL, the local message store provider: MAPI.DLL opens stores through it, and the profile
// applet calls its Setup.
#include <windows.h>

#include "boundary.h"
#include "mapi_memory.h"
#include "profile_files.h"
#include "store_objects.h"
#include "store_provider.h"

namespace {

HMODULE self;

bool MakeDirectory(const std::string& dir) {
  if (CreateDirectoryA(dir.c_str(), nullptr)) return true;
  return GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) noexcept {
  if (reason == DLL_PROCESS_ATTACH) self = instance;
  return TRUE;
}

// The store's directory is STORE beside the profile unless the section names one already.
extern "C" BOOL WINAPI Setup(LPSTR user, LPSTR section, LPSTR profile_path, HWND parent) try {
  if (!section || !profile_path) return FALSE;
  std::string dir = mapiwin::StoreDirectory(profile_path, section);
  if (!MakeDirectory(dir)) return FALSE;
  if (!WritePrivateProfileStringA(section, "Directory", dir.c_str(), profile_path)) return FALSE;
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, profile_path);  // writes the cached profile out
  return TRUE;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return FALSE;
}

extern "C" SCODE STDMETHODCALLTYPE StoreProviderOpen(LPALLOCATEBUFFER allocate, LPALLOCATEMORE more, LPFREEBUFFER free,
                                                     LPCSTR profile_path, LPCSTR section, LPCSTR display_name,
                                                     ULONG flags, mapicom::INewMailPoll* poll, LPMDB* store) try {
  if (!allocate || !more || !free || !profile_path || !section || !store) return MAPI_E_INVALID_PARAMETER;
  mapicom::UseAllocator(mapicom::Allocator{allocate, more, free});
  std::string dir = mapiwin::StoreDirectory(profile_path, section);
  if (!MakeDirectory(dir)) return MAPI_E_NO_ACCESS;
  std::shared_ptr<mapicom::OpenStore> open;
  SCODE sc = mapicom::OpenStore::Get(dir, display_name ? display_name : section, mapicom::StoreTableEntryId(section),
                                     (flags & MDB_WRITE) != 0, open);
  if (MapiFailed(sc)) return sc;
  *store = new mapicom::MsgStoreObject(open, poll);
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}
