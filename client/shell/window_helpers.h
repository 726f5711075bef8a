// Small services the client's windows share: the program's strings, screen rectangles and positions, the grey button
// band along the top of a window, the drag-start test, and the signature-change broadcast.
#pragma once

#include "framework.h"

// The program's string resource, empty when there is none.
CString LoadedString(UINT id);
CRect WindowRectOf(CWnd* window);
// Keeps a rectangle of the given size with its top-left corner at (x, y) inside the screen.
CPoint ClampToScreen(int x, int y, int width, int height);
// A light-grey band of the given height along the top of the rectangle, with three rings of 3D edges.
void Draw3DFrame(CDC* dc, const CRect& rect, int bandHeight);
// FALSE when the points differ by less than the distance on both axes.
BOOL PointsDiffer(CPoint a, CPoint b, int distance);
// Sends 0x660 to every descendant of the window.
void BroadcastSignaturesChanged(CWnd* window);
