/*
 * Checks the text printed above and below a page: tokens replaced by page, path, message and time
 * values, and the time format behind &CurrTime. The fixed moment and explicit formats keep the
 * expected texts independent of the day of the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "page_tokens.h"

namespace {

const time_t kMidJune2026 = 1781524800;  // 2026-06-15 12:00 UTC: the same date in every time zone

// &PageNum and &p both give the page number but are looked up separately, so "&PageNum/&p" has
// both replaced while the second of "&p&p" stays.
TEST(ExpandHeaderFooter, ReplacesEachTokenOnceUnlessALetterFollows) {
  PageHeaderTexts header{"Ann Smith", "bob@example.org", "carol@example.org", "Lunch", "Mon, 15 Jun 2026"};
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"Page &p of &f", "Page 3 of C:\\MAIL\\A.CMP"},
      {"&p&p", "3&p"},
      {"&pages", "&pages"},
      {"&PageNum", "3"},
      {"&PageNum/&p", "3/3"},
      {"&Names &Name", "&Names &Name"},  // only the first occurrence is looked at
      {"&Name: &Subject", "Ann Smith: Lunch"},
      {"&To &CC &Date", "bob@example.org carol@example.org Mon, 15 Jun 2026"},
      {"&p1 &p.", "31 &p."},           // a digit is no letter
      {"&p\xE9t\xE9", "&p\xE9t\xE9"},  // an accented letter is one
      {"&pagenum", "&pagenum"},        // tokens are case-sensitive
      {"&CurrTime", "2026"},
      {"no tokens", "no tokens"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandHeaderFooter(c.text, "C:\\MAIL\\A.CMP", 3, kMidJune2026, header, "%Y"), c.expected) << c.text;
  // A null path expands to nothing.
  EXPECT_EQ(ExpandHeaderFooter("[&f]", nullptr, 1, kMidJune2026, header, "%Y"), "[]");
}

// Conversions that are not known, and a lone % at the end, come out as written.
TEST(FormatPrintTime, KeepsUnknownConversionsAndStaysBounded) {
  struct Case {
    std::string format;
    std::string expected;
  } cases[] = {
      {"%Y-%m-%d", "2026-06-15"},
      {"100%% %Q %", "100% %Q %"},
      {"%#Q%", "%#Q%"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPrintTime(kMidJune2026, c.format), c.expected) << c.format;
  std::string many;
  for (int i = 0; i < 200; ++i) many += "%Y";
  // 200 four-digit years would take 800 characters; the result must stop exactly at the cap.
  EXPECT_EQ(FormatPrintTime(kMidJune2026, many).size(), kMaxPrintTimeText);
  EXPECT_EQ(FormatPrintTime(kMidJune2026, std::string(1000, 'x')).size(), kMaxPrintTimeText);
}

}  // namespace
