// The frame's painting, drawn into memory of a frame client area's size.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame_painter.h"
#include "pixels.h"
#include "win/frame_resource.h"

namespace {

constexpr int kWidth = 320, kHeight = 200;

TEST(FramePaint, EveryRowIsOneColourOfTheGradient) {
  Pixels frame(kWidth, kHeight);
  {
    MemoryDC dc(frame);
    frame::PaintGradientRows(dc.Handle(), {0, 0, kWidth, kHeight}, kHeight, frame::FrameGradient());
  }
  for (int y = 0; y < kHeight; ++y) {
    const uint32_t expected = AsPixel(frame::GradientRowColour(frame::FrameGradient(), y, kHeight));
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(frame.At(x, y), expected) << x << "," << y;
  }
  EXPECT_EQ(frame.At(0, 0), 0x00E600u);
  EXPECT_EQ(frame.At(kWidth - 1, 100), 0x007300u);
  EXPECT_EQ(frame.At(kWidth - 1, 199), 0x000200u);
}

// A bitmap of black (no shadow, nothing drawn), white and two colours.
HBITMAP PatternBitmap(int width, int height) {
  Pixels pattern(width, height);
  const uint32_t colours[] = {0x000000, 0xFFFFFF, 0x3366CC, 0xF0A000};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pattern.Set(x, y, colours[(x / 3 + y / 2) % 4]);
  return pattern.Release();
}

TEST(FramePaint, TheBitmapLiesAtTheTopLeftOverItsShadowThreeRightAndFourDown) {
  constexpr int kBitmapWidth = 24, kBitmapHeight = 14;
  Pixels frame(kWidth, kHeight);
  Pixels background(kWidth, kHeight);
  {
    MemoryDC dc(background);
    frame::PaintGradientRows(dc.Handle(), {0, 0, kWidth, kHeight}, kHeight, frame::FrameGradient());
  }
  int loads = 0;
  HBITMAP reference = PatternBitmap(kBitmapWidth, kBitmapHeight);
  {
    MemoryDC dc(frame);
    frame::PaintFrameArea(dc.Handle(), {0, 0, kWidth, kHeight}, kHeight, frame::FrameGradient(),
                          {kBitmapWidth, kBitmapHeight}, [&] {
                            ++loads;
                            return PatternBitmap(kBitmapWidth, kBitmapHeight);
                          });
  }
  EXPECT_EQ(loads, 1);
  Pixels bitmap(kBitmapWidth, kBitmapHeight);
  {
    MemoryDC dc(bitmap);
    HDC source = CreateCompatibleDC(dc.Handle());
    HGDIOBJ old = SelectObject(source, reference);
    BitBlt(dc.Handle(), 0, 0, kBitmapWidth, kBitmapHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
  }
  DeleteObject(reference);
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < kBitmapWidth && y < kBitmapHeight; };
  for (int y = 0; y < kBitmapHeight + 8; ++y) {
    for (int x = 0; x < kBitmapWidth + 8; ++x) {
      uint32_t expected = background.At(x, y);
      if (inside(x - 3, y - 4)) expected &= ~bitmap.At(x - 3, y - 4) & kColourBits;
      if (inside(x, y)) expected |= bitmap.At(x, y);
      ASSERT_EQ(frame.At(x, y), expected) << x << "," << y;
    }
  }
}

TEST(FramePaint, RepaintingTheLowerHalfLeavesTheBitmapAlone) {
  Pixels frame(kWidth, kHeight);
  frame.Fill(0x123456);
  int loads = 0;
  {
    MemoryDC dc(frame);
    frame::PaintFrameArea(dc.Handle(), {0, kHeight / 2, kWidth, kHeight}, kHeight, frame::FrameGradient(), {40, 30},
                          [&] {
                            ++loads;
                            return PatternBitmap(40, 30);
                          });
  }
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(frame.At(0, 0), 0x123456u);
  EXPECT_EQ(frame.At(kWidth - 1, kHeight / 2 - 1), 0x123456u);
  EXPECT_EQ(frame.At(0, kHeight / 2), AsPixel(frame::GradientRowColour(frame::FrameGradient(), kHeight / 2, kHeight)));
}

TEST(FramePaint, FramesOwnBitmapHasTheSizeTheLibraryStartsWith) {
  const std::string library = std::string(CORVAN_BIN_DIR) + "/FRAME.DLL";
  HMODULE frameLibrary = LoadLibraryExA(library.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(frameLibrary, nullptr);
  HBITMAP own = LoadBitmapA(frameLibrary, MAKEINTRESOURCEA(IDB_FRAME));
  ASSERT_NE(own, nullptr);
  BITMAP info = {};
  GetObjectA(own, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, FRAME_BITMAP_WIDTH);
  EXPECT_EQ(info.bmHeight, FRAME_BITMAP_HEIGHT);
  DeleteObject(own);
  FreeLibrary(frameLibrary);
}

}  // namespace
