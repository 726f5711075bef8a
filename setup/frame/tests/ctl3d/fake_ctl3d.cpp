// A ctl3d32.dll of the tests' own, which reports each call. Built as three: one that works, one that refuses
// the registration (CTL3D_REFUSES), and one without Ctl3dAutoSubclass (its .def leaves it out).
#include <windows.h>

#include "report.h"

extern "C" BOOL WINAPI Ctl3dRegister(HINSTANCE instance) {
  Report("ctl3d Ctl3dRegister %p", static_cast<void*>(instance));
#ifdef CTL3D_REFUSES
  return FALSE;
#else
  return TRUE;
#endif
}

extern "C" BOOL WINAPI Ctl3dAutoSubclass(HINSTANCE instance) {
  Report("ctl3d Ctl3dAutoSubclass %p", static_cast<void*>(instance));
  return TRUE;
}

extern "C" BOOL WINAPI Ctl3dUnregister(HINSTANCE instance) {
  Report("ctl3d Ctl3dUnregister %p", static_cast<void*>(instance));
  return TRUE;
}

extern "C" BOOL WINAPI Ctl3dColorChange() {
  Report("ctl3d Ctl3dColorChange");
  return TRUE;
}
