#include "ctl3d.h"

#include "frame_state.h"

namespace frame {
namespace {

using InstanceCall = BOOL(WINAPI*)(HINSTANCE);
using PlainCall = BOOL(WINAPI*)();

template <typename Call>
Call Find(const char* name) {
  return state.ctl3d ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(state.ctl3d, name))) : nullptr;
}

}  // namespace

bool StartCtl3d() {
  state.ctl3d = LoadLibraryA("ctl3d32.dll");
  if (!state.ctl3d) return false;
  const InstanceCall registration = Find<InstanceCall>("Ctl3dRegister");
  const InstanceCall autoSubclass = Find<InstanceCall>("Ctl3dAutoSubclass");
  if (registration && autoSubclass && registration(state.instance)) {
    autoSubclass(state.instance);
    return true;
  }
  FreeLibrary(state.ctl3d);
  state.ctl3d = nullptr;
  return false;
}

void StopCtl3d() {
  if (const InstanceCall unregistration = Find<InstanceCall>("Ctl3dUnregister")) unregistration(state.instance);
  if (state.ctl3d) FreeLibrary(state.ctl3d);
  state.ctl3d = nullptr;
}

LRESULT Ctl3dColorChange() {
  const PlainCall colorChange = Find<PlainCall>("Ctl3dColorChange");
  return colorChange ? colorChange() : 0;
}

}  // namespace frame
