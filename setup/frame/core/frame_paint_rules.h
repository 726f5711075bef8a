// What the frame paints where: the gradient's colour of each pixel row, and when the bitmap is drawn.
#pragma once

#include <cstdint>

namespace frame {

// A vertical gradient. Colours are 0x00BBGGRR; each channel (red, green, blue) runs from its start value by
// its range in its direction (+1 or -1) over the height of the client area.
struct Gradient {
  uint32_t start;
  uint32_t range;
  int direction[3];
};

// Green 230 at the top to black at the bottom.
Gradient FrameGradient();

// The colour of pixel row y of a client area `height` rows high.
uint32_t GradientRowColour(const Gradient& gradient, int y, int height);

// Whether an area to repaint whose top left corner is (left, top) reaches a bitmap of width x height drawn at
// (0, 0).
bool AreaReachesBitmap(int left, int top, int width, int height);

// The bitmap's drop shadow is drawn this far right and down of it.
constexpr int kShadowX = 3;
constexpr int kShadowY = 4;

}  // namespace frame
