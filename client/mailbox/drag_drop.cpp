#include "drag_drop.h"

#include "resource.h"
#include "settings_file.h"

namespace {

const DWORD kPassMilliseconds = 15;

HCURSOR LoadDragCursor(UINT id) {
  return static_cast<HCURSOR>(
      ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id), IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR));
}

}  // namespace

DragCursors::DragCursors()
    : noDrop(LoadDragCursor(IDCUR_NO_DROP)),
      copyOne(LoadDragCursor(IDCUR_COPY_ONE)),
      copyMany(LoadDragCursor(IDCUR_COPY_MANY)),
      moveOne(LoadDragCursor(IDCUR_MOVE_ONE)),
      moveMany(LoadDragCursor(IDCUR_MOVE_MANY)) {}

DragCursors::~DragCursors() {
  for (HCURSOR cursor : {noDrop, copyOne, copyMany, moveOne, moveMany})
    if (cursor) ::DestroyCursor(cursor);
}

HCURSOR DragCursors::For(int mode, bool several) const {
  if (mode == 1) return several ? moveMany : moveOne;
  return several ? copyMany : copyOne;
}

int DefaultDropMode() { return ReadSettingInt("environment", "drag_default_move", 1) == 1 ? 1 : 0; }

UINT DoubleClickTime() { return static_cast<UINT>(::GetProfileIntA("windows", "DoubleClickSpeed", 452)); }

bool KeyDown(int key) { return (::GetAsyncKeyState(key) & 0x8000) != 0; }

bool LeftButtonDown() { return KeyDown(VK_LBUTTON); }

int MessageDropMode(int defaultMode) {
  if (KeyDown(VK_SHIFT)) return 1;
  if (KeyDown(VK_CONTROL)) return 0;
  return defaultMode;
}

int FolderDropMode(int defaultMode) {
  if (KeyDown(VK_CONTROL)) return 0;
  if (KeyDown(VK_SHIFT)) return 1;
  return defaultMode;
}

void PauseBetweenPasses() { ::Sleep(kPassMilliseconds); }

CPoint CursorPosition() {
  CPoint at;
  ::GetCursorPos(&at);
  return at;
}

int ListItemAt(const CListBox& list, CPoint screen) {
  CPoint at = screen;
  list.ScreenToClient(&at);
  int height = list.GetItemHeight(0);
  int item = (height > 0 && at.y > 0 ? at.y / height : 0) + list.GetTopIndex();
  int last = list.GetCount() - 1;
  return item > last ? last : item;
}
