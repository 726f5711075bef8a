#include "frame_bitmap.h"

#include <new>

#include "bitmap_library_path.h"
#include "frame.h"
#include "frame_resource.h"
#include "frame_state.h"
#include "setupkit.h"

namespace frame {
namespace {

std::string ProgramFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  return FolderOf(path);
}

// False when the library cannot be loaded.
bool LoadFromLibrary(const std::string& name, UINT id, HBITMAP& bitmap) {
  const std::string path = BitmapLibraryPath(ProgramFolder(), name);
  HMODULE library = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!library) return false;
  bitmap = LoadBitmapA(library, MAKEINTRESOURCEA(id));
  FreeLibrary(library);
  return true;
}

}  // namespace

HBITMAP LoadFrameBitmap() {
  HBITMAP bitmap = nullptr;
  if (!state.bitmapLibrary.empty() && !LoadFromLibrary(state.bitmapLibrary, state.bitmapId, bitmap)) {
    state.bitmapLibrary.clear();
    state.bitmapId = IDB_FRAME;
  }
  if (state.bitmapLibrary.empty()) bitmap = LoadBitmapA(state.instance, MAKEINTRESOURCEA(state.bitmapId));
  if (!bitmap) EndSetupTask();
  return bitmap;
}

}  // namespace frame

extern "C" void WINAPI SetCustomBitmap(LPCSTR library, UINT id) {
  using namespace frame;
  if (!state.instance) {
    FSetBitmap(library, id);
    return;
  }
  try {
    state.bitmapLibrary = library ? library : "";
  } catch (const std::bad_alloc&) {
    EndSetupTask();
  }
  state.bitmapId = id;
  HBITMAP bitmap = LoadFrameBitmap();
  BITMAP info = {};
  GetObjectA(bitmap, sizeof info, &info);
  state.bitmapWidth = info.bmWidth;
  state.bitmapHeight = info.bmHeight;
  // The bitmap and its shadow; without a frame there is nothing to repaint.
  const RECT changed = {0, 0, info.bmWidth + 4, info.bmHeight + 4};
  if (HWND frameWindow = HwndFrame()) InvalidateRect(frameWindow, &changed, FALSE);
  DeleteObject(bitmap);
}
