// Real mouse input for the press loops: the left button goes down at a point of the screen, a thread of the
// test moves the cursor along a path and lets the button go, while the press's loop runs on the test's own
// thread. Keys held (Shift, Ctrl) go down before the press and up after it.
#pragma once

#include <windows.h>

#include <vector>

#include "framework.h"

// The centre of a list box row, on the screen.
POINT RowPoint(const CListBox& list, int row);
void PressWithMouse(CWnd& pressed, POINT from, const std::vector<POINT>& path, const std::vector<WORD>& keys = {});
