// What the two press loops share: the drag cursors, the drop mode, the double-click time, the polling of the
// mouse and keys, and the drop kinds. Drop mode: 1 move, 0 copy, passed to the store as its copy flags.
#pragma once

#include "framework.h"
#include "mapi_early.h"

const int kDropMessages = 162;
const int kDropFolder = 164;
const UINT_PTR kClickTimer = 1;

class DragCursors {
 public:
  DragCursors();  // loaded for one press
  ~DragCursors();
  DragCursors(const DragCursors&) = delete;
  DragCursors& operator=(const DragCursors&) = delete;

  HCURSOR noDrop, copyOne, copyMany, moveOne, moveMany;
  HCURSOR For(int mode, bool several) const;
};

// [environment] drag_default_move: 1 (move) unless it is set to another value.
int DefaultDropMode();
// WIN.INI [windows] DoubleClickSpeed, 452 milliseconds when it is not set.
UINT DoubleClickTime();
bool LeftButtonDown();
bool KeyDown(int key);
// The mode the keys ask for during a message drag: Shift moves, else Ctrl copies, else the default.
int MessageDropMode(int defaultMode);
// The mode the keys ask for during a folder drag: Ctrl copies (with Shift too), Shift moves, else the default.
int FolderDropMode(int defaultMode);
// Waits a little between two passes of a press loop.
void PauseBetweenPasses();
// Where the cursor is, on the screen.
CPoint CursorPosition();
// The item of the list box under a point of the screen, by the items' height from the top item; at most the
// last item.
int ListItemAt(const CListBox& list, CPoint screen);
