// What the owner-drawn rows of the folder tree and the message lists share when they are drawn.
#pragma once

#include <windows.h>

// Fills the row in the highlight colour when it is selected, else the window colour, and sets the text colour
// to match.
void PaintRowBackground(const DRAWITEMSTRUCT* item);
// For a focus action, or a row that has the focus: the focus rectangle over the row, one pixel narrower than
// the list's client area.
void DrawRowFocus(HWND list, const DRAWITEMSTRUCT* item);
