#include "frame_paint_rules.h"

namespace frame {

Gradient FrameGradient() { return Gradient{0x0000E600, 0x0000E600, {+1, -1, +1}}; }

uint32_t GradientRowColour(const Gradient& gradient, int y, int height) {
  if (height <= 0) return gradient.start;
  uint32_t colour = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = 8 * channel;
    const int start = static_cast<int>((gradient.start >> shift) & 0xFF);
    const int range = static_cast<int>((gradient.range >> shift) & 0xFF);
    const int value = start + gradient.direction[channel] * (range * y / height);
    colour |= static_cast<uint32_t>(value & 0xFF) << shift;
  }
  return colour;
}

bool AreaReachesBitmap(int left, int top, int width, int height) { return top < height && left < width; }

}  // namespace frame
