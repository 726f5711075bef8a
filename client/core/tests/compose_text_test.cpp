// The compose window's texts: recipient fields, the body as sent and form header lines.
#include <gtest/gtest.h>

#include "compose_text.h"

namespace {

TEST(ComposeText, RecipientFieldsAreNormalisedAsTyped) {
  struct Case {
    const char* typed;
    const char* cleaned;
  } cases[] = {
      {"  anne", "anne"},
      {"anne   smith", "anne smith"},
      {"anne;   bob", "anne;bob"},
      {"anne ;bob ", "anne ;bob"},
      {"anne\t\tbob", "anne\t\tbob"},  // tabs are left alone
      {"   ", ""},
      {"a;  ;  b", "a;;b"},
  };
  for (const Case& c : cases) {
    std::string text = c.typed;
    NormalizeAddressText(text);
    EXPECT_EQ(text, c.cleaned) << c.typed;
  }
}

TEST(ComposeText, EmptyAndBlankNamesAreLeftOut) {
  EXPECT_EQ(RecipientNames("anne;;bob"), (std::vector<std::string>{"anne", "bob"}));
  EXPECT_EQ(RecipientNames(" ;\t; "), std::vector<std::string>{});
  EXPECT_EQ(RecipientNames(""), std::vector<std::string>{});
  EXPECT_EQ(RecipientNames("anne smith"), std::vector<std::string>{"anne smith"});
  EXPECT_EQ(RecipientSlots("anne;;bob"), 3u);
}

TEST(ComposeText, OnlyAsciiLettersMatchAcrossCase) {
  EXPECT_TRUE(SameNameIgnoringCase("Anne Smith", "anne SMITH"));
  EXPECT_FALSE(SameNameIgnoringCase("Anne", "Anne Smith"));
  EXPECT_FALSE(SameNameIgnoringCase("\xC9lise", "\xE9lise"));  // accented letters keep their case
}

TEST(ComposeText, SoftBreaksBecomeHardReturns) {
  EXPECT_EQ(RemoveDoubledCarriageReturns("one\r\r\ntwo\r\nthree"), "one\r\ntwo\r\nthree");
  EXPECT_EQ(RemoveDoubledCarriageReturns("a\r\r\r\nb"), "a\r\r\nb");  // the CR after a dropped one is kept
  EXPECT_EQ(RemoveDoubledCarriageReturns("end\r"), "end\r");
}

TEST(ComposeText, FormHeaderLinesLoseOnlyTheirLineEnds) {
  EXPECT_EQ(FormHeaderLine("anne@example.com\n"), "anne@example.com");
  EXPECT_EQ(FormHeaderLine("Subject\r\n"), "Subject");
  EXPECT_EQ(FormHeaderLine("last line without end"), "last line without end");  // no character is cut
  EXPECT_EQ(FormHeaderLine(""), "");
}

}  // namespace
