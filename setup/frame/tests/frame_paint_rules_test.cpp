#include "frame_paint_rules.h"

#include <gtest/gtest.h>

namespace {

using frame::AreaReachesBitmap;
using frame::FrameGradient;
using frame::GradientRowColour;

uint32_t Green(uint32_t colour) { return (colour >> 8) & 0xFF; }

TEST(FrameGradient, RunsFromGreen230AtTheTopToBlackAtTheBottom) {
  struct Row {
    int y;
    uint32_t green;
  };
  for (const Row row : {Row{0, 230}, Row{1, 229}, Row{100, 115}, Row{199, 2}}) {
    const uint32_t colour = GradientRowColour(FrameGradient(), row.y, 200);
    EXPECT_EQ(Green(colour), row.green) << "row " << row.y;
    EXPECT_EQ(colour & 0xFF00FF, 0u) << "row " << row.y << ": red and blue stay 0";
  }
}

TEST(FrameGradient, EachChannelFollowsItsOwnStartRangeAndDirection) {
  // Red 10 up by 200, green 250 down by 100, blue 0 up by 50, over 10 rows.
  const frame::Gradient gradient = {0x0000FA0A, 0x003264C8, {+1, -1, +1}};
  EXPECT_EQ(GradientRowColour(gradient, 0, 10), 0x0000FA0Au);
  // Row 5: red 10 + 100, green 250 - 50, blue 0 + 25.
  EXPECT_EQ(GradientRowColour(gradient, 5, 10), 0x0019C86Eu);
  // Row 9: red 10 + 180, green 250 - 90, blue 0 + 45 (integer division).
  EXPECT_EQ(GradientRowColour(gradient, 9, 10), 0x002DA0BEu);
}

TEST(FrameGradient, AClientAreaWithoutRowsGetsTheStartColour) {
  EXPECT_EQ(GradientRowColour(FrameGradient(), 0, 0), 0x0000E600u);
}

TEST(FrameBitmapArea, OnlyAnAreaStartingAboveAndLeftOfTheBitmapsFarEdgesReachesIt) {
  struct Case {
    int left, top;
    bool reaches;
  };
  // A bitmap 40 wide and 30 high.
  for (const Case c :
       {Case{0, 0, true}, Case{39, 29, true}, Case{0, 30, false}, Case{40, 0, false}, Case{0, 100, false}}) {
    EXPECT_EQ(AreaReachesBitmap(c.left, c.top, 40, 30), c.reaches) << c.left << "," << c.top;
  }
}

}  // namespace
