// 32-bit pixels that a test draws into with GDI and reads back.
#pragma once

#include <windows.h>

#include <cstdint>

constexpr uint32_t kColourBits = 0x00FFFFFF;

// A 32-bit top-down bitmap whose pixels the test reads and writes (0x00RRGGBB).
class Pixels {
 public:
  Pixels(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
  }
  ~Pixels() {
    if (bitmap_) DeleteObject(bitmap_);
  }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;

  HBITMAP Release() {
    HBITMAP bitmap = bitmap_;
    bitmap_ = nullptr;
    return bitmap;
  }
  HBITMAP Handle() const { return bitmap_; }
  const uint32_t* Data() const { return bits_; }
  uint32_t At(int x, int y) const { return bits_[y * width_ + x] & kColourBits; }
  void Set(int x, int y, uint32_t colour) { bits_[y * width_ + x] = colour; }
  void Fill(uint32_t colour) {
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = colour;
  }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  HBITMAP bitmap_ = nullptr;
  uint32_t* bits_ = nullptr;
};

// A memory device context drawing into Pixels.
class MemoryDC {
 public:
  explicit MemoryDC(const Pixels& pixels) : dc_(CreateCompatibleDC(nullptr)) {
    old_ = SelectObject(dc_, pixels.Handle());
  }
  ~MemoryDC() {
    GdiFlush();
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  HDC Handle() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// 0x00RRGGBB from a 0x00BBGGRR colour.
inline uint32_t AsPixel(uint32_t colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}
