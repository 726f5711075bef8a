// A DLL's entry point, taken from the library when the DLL has none of its own: it starts and ends the
// DLL's application object.
#include "fx_entry.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) return AfxDllProcessAttach(instance);
  if (reason == DLL_PROCESS_DETACH) AfxDllProcessDetach();
  return TRUE;
}
