// The 3D controls library, ctl3d32.dll (the Win32 form of ctl3d.dll), taken by name at run time.
#pragma once

#include <windows.h>

namespace frame {

// Loads the library and registers the instance with it and its automatic subclassing; false, with the library
// freed, when it is missing, lacks either function or refuses the registration.
bool StartCtl3d();
void StopCtl3d();
// Ctl3dColorChange's answer; 0 without the library or the function.
LRESULT Ctl3dColorChange();

}  // namespace frame
