#include "frame_painter.h"

namespace frame {

void PaintGradientRows(HDC dc, const RECT& area, int clientHeight, const Gradient& gradient) {
  for (int y = area.top; y < area.bottom; ++y) {
    HBRUSH brush = CreateSolidBrush(GradientRowColour(gradient, y, clientHeight));
    const RECT band = {area.left, y, area.right, y + 1};
    FillRect(dc, &band, brush);
    DeleteObject(brush);
  }
}

void DrawShadowedBitmap(HDC dc, HBITMAP bitmap) {
  BITMAP info = {};
  GetObjectA(bitmap, sizeof info, &info);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, info.bmWidth, info.bmHeight, nullptr, 0, 0, DSTINVERT);
  BitBlt(dc, kShadowX, kShadowY, info.bmWidth, info.bmHeight, memory, 0, 0, SRCAND);
  BitBlt(memory, 0, 0, info.bmWidth, info.bmHeight, nullptr, 0, 0, DSTINVERT);
  BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCPAINT);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void PaintFrameArea(HDC dc, const RECT& area, int clientHeight, const Gradient& gradient, SIZE bitmapSize,
                    const std::function<HBITMAP()>& loadBitmap) {
  PaintGradientRows(dc, area, clientHeight, gradient);
  if (!AreaReachesBitmap(area.left, area.top, bitmapSize.cx, bitmapSize.cy)) return;
  HBITMAP bitmap = loadBitmap();
  DrawShadowedBitmap(dc, bitmap);
  DeleteObject(bitmap);
}

}  // namespace frame
