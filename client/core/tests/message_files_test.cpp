/*
 * Pins the stored bytes of signatures and of forms, whose header lives in its own file beside the
 * body. Tables pair an input with the exact result, so a new edge case is one more row. Writing
 * and reading are checked separately, each against literal bytes, so a matching mistake on both
 * sides cannot cancel out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_file.h"
#include "signature_file.h"

namespace {

// The cut comes before the line end is added: 300 characters are stored as 256 plus CR LF, 258
// bytes. An empty line still gets its CR LF, so the lines after it keep their place.
TEST(SignatureFileTest, EachShownLineIsStoredWithCrLfAndCutAt256) {
  const std::string long300(300, 'x');
  struct Case {
    std::vector<std::string> lines;
    std::string bytes;
  } cases[] = {
      {{"Anne"}, "Anne\r\n"},
      {{"Anne Example", "", "Corvan Mail"}, "Anne Example\r\n\r\nCorvan Mail\r\n"},
      {{long300}, std::string(256, 'x') + "\r\n"},
      {{std::string(256, 'y')}, std::string(256, 'y') + "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(SignatureFileBytes(c.lines), c.bytes);
}

// Only the pair CR LF is turned into a line feed; a lone CR or LF passes through, and a text
// without a final line end gets none.
TEST(SignatureFileTest, ReadingTurnsEachLineEndIntoALineFeed) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"", ""},
      {"Anne\r\n", "Anne\n"},
      {"Anne\r\n\r\nCorvan\r\n", "Anne\n\nCorvan\n"},
      {"no end", "no end"},
      {"lone\rcr\nlf", "lone\rcr\nlf"},
  };
  for (const Case& c : cases) EXPECT_EQ(SignatureText(c.bytes), c.text) << c.bytes;
}

// The limit itself still fits. A negative length is refused although it lies below the limit.
TEST(FormFileTest, BodyLimitIs32765Characters) {
  EXPECT_TRUE(FormBodyFits(0));
  EXPECT_TRUE(FormBodyFits(32765));
  EXPECT_FALSE(FormBodyFits(32766));
  EXPECT_FALSE(FormBodyFits(-1));
}

// The starts are offsets of the displayed lines. In "aaaa bb\r\ncc" the line at 5 follows a blank,
// so CR CR LF goes in there; the one at 9 follows a CR LF already in the text, so nothing is
// added.
TEST(FormFileTest, SoftBreaksBecomeCrCrLfAndHardOnesStay) {
  struct Case {
    std::string text;
    std::vector<size_t> starts;
    std::string shown;
  } cases[] = {
      {"", {0}, ""},
      {"one two three", {0, 4, 8}, "one \r\r\ntwo \r\r\nthree"},
      {"one\r\ntwo", {0, 5}, "one\r\ntwo"},
      {"aaaa bb\r\ncc", {0, 5, 9}, "aaaa \r\r\nbb\r\ncc"},
      {"abc", {0, 7}, "abc"},  // a start past the text is ignored
  };
  for (const Case& c : cases) EXPECT_EQ(ShowSoftBreaks(c.text, c.starts), c.shown) << c.text;
}

TEST(FormFileTest, HeaderPathReplacesTheBodyExtension) {
  EXPECT_EQ(FormHeaderPath("C:\\mail\\MEMO.frm"), "C:\\mail\\MEMO.fhr");
  // A path shorter than the four characters of an extension leaves just the new extension.
  EXPECT_EQ(FormHeaderPath("frm"), ".fhr");
}

TEST(FormFileTest, HeaderIsThreeCrLfLines) {
  EXPECT_EQ(FormHeaderBytes({"ann@example.org", "Weekly memo", ""}), "ann@example.org\r\nWeekly memo\r\n\r\n");
}

// Fields are filled by line position: an empty line uses up its field, and lines after the third
// are ignored.
TEST(FormFileTest, HeaderLinesAreReadWholeAndMissingOnesStayEmpty) {
  const std::string long300(300, 'z');
  struct Case {
    std::string bytes;
    FormHeader header;
  } cases[] = {
      {"to@x\r\nSubject\r\ncc@y\r\n", {"to@x", "Subject", "cc@y"}},
      {"to@x\nSubject\ncc@y\n", {"to@x", "Subject", "cc@y"}},
      {"to@x\r\nSubject\r\ncc@y", {"to@x", "Subject", "cc@y"}},  // the last character is kept
      {"to@x\r\n", {"to@x", "", ""}},
      {"to@x\r\nSubject", {"to@x", "Subject", ""}},
      {"", {"", "", ""}},
      {"\r\n\r\ncc@y\r\n", {"", "", "cc@y"}},
      {long300 + "\r\nS\r\nC\r\n", {long300, "S", "C"}},  // a long line is one field
      {"a\r\nb\r\nc\r\nextra\r\n", {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    FormHeader header = ParseFormHeader(c.bytes);
    EXPECT_EQ(header.to, c.header.to) << c.bytes;
    EXPECT_EQ(header.subject, c.header.subject) << c.bytes;
    EXPECT_EQ(header.cc, c.header.cc) << c.bytes;
  }
}

}  // namespace
