/*
 * Checks two settings kept as text: entry identifiers in hexadecimal and window placements as
 * comma-separated numbers. Both parsers fill an output argument only on success, so the refusal
 * loops reuse one pre-filled object and check after each bad text that it still holds its old
 * value.
 */
#include <gtest/gtest.h>

#include "entry_id.h"
#include "placement_text.h"

namespace {

// The length takes eight hexadecimal digits and each byte two more: 2 bytes give "00000002", then
// "01AB".
TEST(EntryIdText, WritesLengthThenBytesInUpperCase) {
  const unsigned char bytes[] = {0x01, 0xAB};
  EXPECT_EQ(EntryIdText(bytes, 2), "0000000201AB");
  EXPECT_EQ(EntryIdText(nullptr, 0), "00000000");
}

TEST(EntryIdText, ReadsOnlyWellFormedTexts) {
  CEntryID id;
  ASSERT_TRUE(ParseEntryIdText("0000000201AB", id));
  const unsigned char expected[] = {0x01, 0xAB};
  EXPECT_EQ(id.IsEqual(2, expected), 1);

  ASSERT_TRUE(ParseEntryIdText("00000000", id));
  EXPECT_EQ(id.Length(), 0u);
  EXPECT_EQ(id.Bytes(), nullptr);

  CEntryID kept;
  kept.Assign(expected, 2);
  // The bad texts are cut short, too long for their length, in lower case, not hexadecimal, or
  // claim more bytes than are allowed.
  for (const char* bad :
       {"", "0000000", "0000000201A", "0000000201ABCD", "0000000201ab", "000000020GAB", "FFFFFFFF", "0000006000"}) {
    EXPECT_FALSE(ParseEntryIdText(bad, kept)) << bad;
    EXPECT_EQ(kept.IsEqual(2, expected), 1) << bad;  // a refused text leaves the holder as it was
  }
  // 95 bytes is the most the parser takes: 8 + 2 * 95 = 198 characters. The writer has no such
  // limit, so it can produce the 96-byte text refused below.
  std::string longest = EntryIdText(std::string(95, 'x').data(), 95);
  EXPECT_EQ(longest.size(), 198u);
  EXPECT_TRUE(ParseEntryIdText(longest, kept));
  EXPECT_FALSE(ParseEntryIdText(EntryIdText(std::string(96, 'x').data(), 96), kept));
}

TEST(EntryIdHolder, EqualityAndCopies) {
  CEntryID a, b;
  EXPECT_EQ(a.IsEqual(b.Length(), b.Bytes()), 1);  // two empty holders
  const unsigned char one[] = {1, 2, 3};
  const unsigned char other[] = {1, 2, 4};
  a.Assign(one, 3);
  EXPECT_EQ(a.Differs(0, nullptr), 1);
  EXPECT_EQ(a.Differs(3, other), 1);
  b = a;
  EXPECT_EQ(b.IsEqual(3, one), 1);
  CEntryID c(a);
  a.Assign(nullptr, 0);
  // The copy has bytes of its own, so emptying the source leaves it intact.
  EXPECT_EQ(c.IsEqual(3, one), 1);
  EXPECT_EQ(a.Length(), 0u);
}

TEST(PlacementText, RoundTripAndRefusals) {
  PlacementFields p;
  p.flags = 2;
  p.showCmd = 3;
  p.minX = -1;
  p.minY = -1;
  p.maxX = -4;
  p.maxY = -4;
  p.left = 10;
  p.top = 20;
  p.right = 610;
  p.bottom = 420;
  std::string text = FormatPlacement(p);
  EXPECT_EQ(text, "2,3,-1,-1,-4,-4,10,20,610,420");
  PlacementFields back;
  ASSERT_TRUE(ParsePlacement(text, back));
  EXPECT_EQ(FormatPlacement(back), text);

  PlacementFields untouched;
  untouched.left = 77;
  // Nine numbers instead of ten, no number, and the wrong separator.
  for (const char* bad : {"", "1,1,0,0,0,0,0,0,0", "x", "1;1;0;0;0;0;0;0;0;0"}) {
    EXPECT_FALSE(ParsePlacement(bad, untouched)) << bad;
    EXPECT_EQ(untouched.left, 77) << bad;
  }
}

}  // namespace
