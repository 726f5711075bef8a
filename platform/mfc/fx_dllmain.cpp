// A DLL's entry point, taken from the library when the DLL has none of its own: it starts and ends the
// DLL's application object.
#include "boundary.h"
#include "fx_entry.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) try {
  if (reason == DLL_PROCESS_ATTACH) return AfxDllProcessAttach(instance);
  if (reason == DLL_PROCESS_DETACH) AfxDllProcessDetach();
  return TRUE;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return FALSE;  // the library does not load
}
