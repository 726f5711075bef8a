// The client's dialogs open at a screen position their caller gives, kept inside the screen.
#pragma once

#include "framework.h"

// Moves the dialog's top-left corner to (x, y), clamped to the screen; its size, z-order, activation and
// painting stay as they are.
void MoveDialogTo(CWnd* dialog, int x, int y);
