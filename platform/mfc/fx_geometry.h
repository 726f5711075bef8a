// CPoint, CSize and CRect: the Win32 structures with the framework's operations.
#pragma once
#include <windows.h>

// Adds constructors, comparison and arithmetic to the Win32 SIZE, POINT and RECT without new
// fields, so the objects pass wherever Win32 expects the plain structures. A point plus or minus a
// size is a point, and the difference of two points is a size. A rectangle's right and bottom
// edges lie outside it, so its width is just right minus left, negative until NormalizeRect puts
// swapped edges in order.
class CSize : public SIZE {
 public:
  CSize() { cx = cy = 0; }
  CSize(int x, int y) { cx = x, cy = y; }
  CSize(SIZE size) { cx = size.cx, cy = size.cy; }
  bool operator==(SIZE other) const { return cx == other.cx && cy == other.cy; }
  bool operator!=(SIZE other) const { return !(*this == other); }
};

class CPoint : public POINT {
 public:
  CPoint() { x = y = 0; }
  CPoint(int px, int py) { x = px, y = py; }
  CPoint(POINT point) { x = point.x, y = point.y; }
  // The casts to short keep the sign: x = -5 is packed as 0xFFFB and would otherwise read as
  // 65531.
  explicit CPoint(LPARAM packed) { x = static_cast<short>(LOWORD(packed)), y = static_cast<short>(HIWORD(packed)); }
  void Offset(int dx, int dy) { x += dx, y += dy; }
  bool operator==(POINT other) const { return x == other.x && y == other.y; }
  bool operator!=(POINT other) const { return !(*this == other); }
  CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
  CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
};

class CRect : public RECT {
 public:
  CRect() { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
  CRect(const RECT& rect) { CopyRect(this, &rect); }
  CRect(POINT topLeft, SIZE size) : CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy) {}
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division truncates toward zero: edges 0 and 5 give 2, and -3 and 0 give -1.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  // Holds for any width or height of zero or less, while IsRectNull needs four zeros: (5,5,5,9) is
  // empty but not null.
  BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }
  void SetRect(int l, int t, int r, int b) { ::SetRect(this, l, t, r, b); }
  void SetRectEmpty() { ::SetRectEmpty(this); }
  void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
  void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
  void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
  void NormalizeRect();
  // Returns zero and empties this rectangle when a and b do not overlap.
  BOOL IntersectRect(LPCRECT a, LPCRECT b) { return ::IntersectRect(this, a, b); }
  BOOL UnionRect(LPCRECT a, LPCRECT b) { return ::UnionRect(this, a, b); }
  bool operator==(const RECT& other) const { return ::EqualRect(this, &other) != 0; }
  bool operator!=(const RECT& other) const { return !(*this == other); }
};

inline void CRect::NormalizeRect() {
  // Each axis is swapped on its own: (10,0,4,8) becomes (4,0,10,8).
  if (left > right) {
    LONG t = left;
    left = right;
    right = t;
  }
  if (top > bottom) {
    LONG t = top;
    top = bottom;
    bottom = t;
  }
}
