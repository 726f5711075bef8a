// Painting the frame's client area: the gradient, row by row, and the bitmap over its drop shadow.
#pragma once

#include <windows.h>

#include <functional>

#include "frame_paint_rules.h"

namespace frame {

// Fills `area` of a client area `clientHeight` rows high, one band a pixel high per row.
void PaintGradientRows(HDC dc, const RECT& area, int clientHeight, const Gradient& gradient);

// Draws the bitmap at (0, 0) over its shadow, the inverted bitmap combined by AND at (kShadowX, kShadowY).
void DrawShadowedBitmap(HDC dc, HBITMAP bitmap);

// The gradient over `area`, and the bitmap (of bitmapSize, from loadBitmap, deleted after) when the area
// reaches it.
void PaintFrameArea(HDC dc, const RECT& area, int clientHeight, const Gradient& gradient, SIZE bitmapSize,
                    const std::function<HBITMAP()>& loadBitmap);

}  // namespace frame
