// The quoted text of a reply or forward, and the properties it carries over.
#include <gtest/gtest.h>

#include <string>

#include "carried_props.h"
#include "reply_text.h"

namespace {

TEST(ReplyText, TemplatesExpandTheirTokensOnce) {
  IncludeFields fields{"Anne &Date", "Mon, 1 Jan 1996", "&Subject here"};
  struct Case {
    const char* text;
    const char* expanded;
  } cases[] = {
      {"", ""},
      {"no tokens", "no tokens"},
      {"&Date &Name wrote:", "Mon, 1 Jan 1996 Anne &Date wrote:"},  // a value's token stays
      {"&Subject&Subject", "&Subject here&Subject here"},
      {"&name &DATE", "&name &DATE"},  // the tokens are case-sensitive
      {"&Nam", "&Nam"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandIncludeFields(c.text, fields), c.expanded) << c.text;
}

TEST(ReplyText, TheWidestLineCountsTabsAndTheMarker) {
  EXPECT_EQ(MaxLineWidth("abc\r\nabcdef\nab", 0, 8), 6);
  EXPECT_EQ(MaxLineWidth("abc", 2, 8), 5);
  EXPECT_EQ(MaxLineWidth("a\tb", 0, 8), 9);
  EXPECT_EQ(MaxLineWidth("a\tb", 0, 0), 3);  // a tab width of 0 counts as 1
  EXPECT_EQ(MaxLineWidth("", 0, 8), 0);
}

TEST(ReplyText, ALittleWiderTextWidensTheWindowAndAMuchWiderOneIsWrapped) {
  struct Case {
    int widest, columns;
    bool wrap;
    int lineWidth;
    bool wide;
  } cases[] = {
      {75, 70, true, 80, true},  // up to 10 more: wrapped at columns + 10, the window widens
      {80, 70, true, 80, true},  {81, 70, true, 70, false},     // wider: wrapped at the columns
      {60, 70, true, 70, false}, {200, 70, false, 201, false},  // no word wrap: no line is broken
  };
  for (const Case& c : cases) {
    IncludedWidth width = IncludedLineWidth(c.widest, c.columns, c.wrap);
    EXPECT_EQ(width.lineWidth, c.lineWidth) << c.widest;
    EXPECT_EQ(width.wide, c.wide) << c.widest;
  }
}

TEST(ReplyText, LinesAreBrokenAtTheLastBlankThatFits) {
  struct Case {
    int width;
    const char* marker;
    std::string text;
    const char* wrapped;
  } cases[] = {
      {20, "", "one two three four five six", "one two three four\r\nfive six\r\n"},
      {20, "> ", "one two three four five six", "> one two three four\r\n> five six\r\n"},
      {20, "", "a\r\n\r\nb\nc\rd", "a\r\n\r\nb\r\nc\r\nd\r\n"},  // every line end becomes CR LF
      {20, "", "", ""},
      {10, "", "abcdefghijklmnopqrstuvwxy", "abcdefghij\r\nklmnopqrst\r\nuvwxy\r\n"},  // a word longer than the line
      {20, "", "tab\there\tand\tthere\tagain", "tab\there\tand\r\nthere\tagain\r\n"},
      {20, "", std::string(30, ' '), "                    \r\n         \r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapIncludedText(c.width, c.marker, c.text, 8), c.wrapped) << c.text;
}

TEST(ReplyText, WidthsTabsAndMarkersOutOfRangeStillEndEveryLine) {
  // A marker of 60 characters at width 70 keeps 54 of them.
  std::string marker(60, '>');
  std::string wrapped = WrapIncludedText(70, marker, "x", 8);
  EXPECT_EQ(wrapped, std::string(54, '>') + "x\r\n");
  // A tab stop beyond the line, a width of 0 or below and a tab width of 0 each end.
  EXPECT_EQ(WrapIncludedText(20, "", "\t\tx", 100), "\t\r\n\t\r\nx\r\n");
  EXPECT_EQ(WrapIncludedText(0, "> ", "abc", 8), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(WrapIncludedText(-5, "", "ab", 8), "a\r\nb\r\n");
  EXPECT_EQ(WrapIncludedText(20, "", "a\tb", 0), "a\tb\r\n");
}

TEST(CarriedProps, AReplyIsSentAsWhoeverReceivedTheSource) {
  struct Case {
    const char* what;
    uint32_t given[6];
    uint32_t carried[6];
  } cases[] = {
      {"received on someone's behalf",
       {0x000B0102, 0x001C0102, 0x0044001E, 0x00430102, 0x0040001E, 0x003F0102},
       {0x000B0102, 0x00250102, 0x0042001E, 0x00410102, kDroppedTag, kDroppedTag}},
      {"received by the user",
       {0x000B0102, 0x001C0102, 0x0044000A, 0x0043000A, 0x0040001E, 0x003F0102},
       {0x000B0102, 0x00250102, kDroppedTag, kDroppedTag, 0x0042001E, 0x00410102}},
      {"a name without its entry identifier",
       {0x000B000A, 0x001C000A, 0x0044001E, 0x0043000A, 0x0040000A, 0x003F000A},
       {0x000B000A, 0x001C000A, 0x0042001E, kDroppedTag, kDroppedTag, kDroppedTag}},
      {"nothing received",
       {0x000B0102, 0x001C0102, 0x0044000A, 0x0043000A, 0x0040000A, 0x003F0102},
       {0x000B0102, 0x00250102, kDroppedTag, kDroppedTag, kDroppedTag, kDroppedTag}},
  };
  for (const Case& c : cases) {
    uint32_t tags[6];
    std::copy(c.given, c.given + 6, tags);
    RetagReplyCarried(tags);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tags[i], c.carried[i]) << c.what << " value " << i + 1;
  }
}

TEST(CarriedProps, AForwardKeepsAnAuthorItAlreadyHas) {
  struct Case {
    uint32_t tag;
    bool noAuthor, representing;
    uint32_t becomes;
  } cases[] = {
      {0x001A001E, true, false, 0x001A001E},    // message class
      {0x001A0102, true, false, kDroppedTag},   // of another type
      {0x0C1A001E, true, false, 0x004D001E},    // the sender becomes the author
      {0x0C1A001E, false, false, kDroppedTag},  // unless there is one already
      {0x0C190102, true, false, 0x004C0102},
      {0x004D001E, false, false, 0x004D001E},
      {0x00390040, true, false, 0x004E0040},
      {0x00390040, false, false, kDroppedTag},
      {0x0040001E, false, false, 0x0042001E},
      {0x0040001E, false, true, kDroppedTag},
      {0x0044001E, false, true, 0x0042001E},
      {0x00430102, false, false, kDroppedTag},
      {0x81801102, false, false, 0x81801102},
      {0x8190001E, false, false, 0x8190001E},
      {0x8194001E, false, false, kDroppedTag},
      {0x0037001E, true, false, kDroppedTag},  // the subject is the window's own
      {0x1000001E, true, false, kDroppedTag},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RetagForwardCarried(c.tag, c.noAuthor, c.representing), c.becomes) << std::hex << c.tag;
}

}  // namespace
