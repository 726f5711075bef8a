// An exported function of a loaded library as a pointer of its own type (null when it is missing).
#pragma once

#include <windows.h>

namespace mapiwin {

template <class Function>
Function ProcAddress(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace mapiwin
