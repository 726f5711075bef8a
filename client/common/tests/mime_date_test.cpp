/*
 * Checks the date parser against a table and the two text forms under several time zones. Expected
 * instants come mostly from Utc, which counts the days by plain loops instead of sharing the
 * tables of the code under test. The formatting tests set TZ through their fixture, because the
 * written text is in local time. The last tests feed written texts back to the parser to tie both
 * directions together.
 */
#include "mime_date.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Seconds since 1970 of a GMT calendar time, counted the plain way.
uint64_t Utc(int year, int month, int day, int hour, int minute, int second = 0) {
  static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  auto leap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
  uint64_t days = 0;
  for (int y = 1970; y < year; ++y) days += leap(y) ? 366 : 365;
  // The leap day is added once February has passed: up to 5 March 1996 the months give 31 + 29,
  // and the next line adds 4.
  for (int m = 1; m < month; ++m) days += kMonthDays[m - 1] + (m == 2 && leap(year) ? 1 : 0);
  days += day - 1;
  // Hours past 23 run into the next day: hour 26 on 5 March is 02:00 on 6 March, as the case for
  // zone M uses.
  return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

uint64_t ParsedSeconds(const char* text, bool* parsed) {
  const char* pos = text;
  uint64_t value = 12345;
  *parsed = CMimeDate::Parse(pos, nullptr, &value);
  return value / 10000000ULL;
}

struct DateCase {
  const char* text;
  bool parses;
  // Stays 0 in the cases that fail, since Parse zeroes the value first.
  uint64_t seconds;
};

TEST(MimeDateParse, TableOfDates) {
  // EST adds 5 hours, 14:05 to 19:05; +0530 subtracts, 14:05 to 08:35; +08 lacks two digits and is
  // ignored. "05 March" fails because "ch" follows the three letters where the year is expected.
  // The two fixed day counts check 2000 as a leap year: 10957 + 31 + 29 = 11017 for 1 March.
  const DateCase cases[] = {
      {"Tue, 05 Mar 1996 14:05:00 -0800", true, Utc(1996, 3, 5, 22, 5)},
      {"5 mar 96 22:05 GMT", true, Utc(1996, 3, 5, 22, 5)},
      {"05 Mar 96 14:05 EST", true, Utc(1996, 3, 5, 19, 5)},
      {"05 Mar 96 14:05 edt", true, Utc(1996, 3, 5, 18, 5)},
      {"05 Mar 96 14:05:00 PDT", true, Utc(1996, 3, 5, 21, 5)},
      {"05 Mar 96 14:05 BST", true, Utc(1996, 3, 5, 13, 5)},
      {"05 Mar 96 14:05 UT", true, Utc(1996, 3, 5, 14, 5)},
      {"05 Mar 96 14:05 Q", true, Utc(1996, 3, 5, 10, 5)},
      {"05 Mar 96 14:05 J", true, Utc(1996, 3, 5, 14, 5)},
      {"05 Mar 96 14:05 Z", true, Utc(1996, 3, 5, 14, 5)},
      {"05 Mar 96 14:05 A", true, Utc(1996, 3, 5, 15, 5)},
      {"05 Mar 96 14:05 M", true, Utc(1996, 3, 5, 26, 5)},
      {"05 Mar 96 14:05 U", true, Utc(1996, 3, 5, 6, 5)},
      {"05 Mar 96 14:05 Y", true, Utc(1996, 3, 5, 2, 5)},
      {"05 Mar 96 14:05 +0530", true, Utc(1996, 3, 5, 8, 35)},
      {"05 Mar 96 14:05 - 0130", true, Utc(1996, 3, 5, 15, 35)},
      {"05 Mar 96 14:05 +08", true, Utc(1996, 3, 5, 14, 5)},
      {"Fri, 21 Nov 1997 09:55:06 -0600", true, Utc(1997, 11, 21, 15, 55, 6)},
      {"Tue,\r\n 05 Mar 1996 14:05:00\r\n\tGMT", true, Utc(1996, 3, 5, 14, 5)},
      {"Tue 5 Mar 96 1:05 GMT", true, Utc(1996, 3, 5, 1, 5)},
      {"  05 Mar 96 14 : 05 : 30", true, Utc(1996, 3, 5, 14, 5, 30)},
      {"29 Feb 1996 12:00 GMT", true, Utc(1996, 2, 29, 12, 0)},
      {"01 Mar 2000 00:00 GMT", true, 11017ULL * 86400},
      {"01 Jan 2001 00:00 GMT", true, 11323ULL * 86400},
      {"01 Jan 69 00:00 GMT", true, Utc(2069, 1, 1, 0, 0)},
      {"31 Dec 2069 23:59:59 GMT", true, Utc(2069, 12, 31, 23, 59, 59)},
      {"01 Jan 70 00:00 GMT", true, 0},
      {"01 Jan 2070 00:00 GMT", false, 0},
      {"01 Jan 1969 00:00 GMT", false, 0},
      {"Thu, 13 Feb 1969 23:32:54 -0330", false, 0},
      {"01 Jan 70 00:30 +0100", false, 0},  // before 1970 once the zone is applied
      {"05 March 96 14:05", false, 0},
      {"05 Mar 199 14:05", false, 0},
      {"05 Mar 9 14:05", false, 0},
      {"05 Mar 96", false, 0},
      {"05 Mar 96 14", false, 0},
      {"05 Mar 96 14:5", false, 0},
      {"05 Mar 96 14:05:1", false, 0},
      {"Tue,", false, 0},
      {"Tue, 05 Mar 96\r\n14:05 GMT", false, 0},  // an unfolded line break ends the field
      {"", false, 0},
      {"   ", false, 0},
      {"Mar 05 96 14:05", false, 0},
  };
  for (const DateCase& c : cases) {
    bool parsed;
    uint64_t seconds = ParsedSeconds(c.text, &parsed);
    EXPECT_EQ(parsed, c.parses) << c.text;
    EXPECT_EQ(seconds, c.seconds) << c.text;
  }
}

TEST(MimeDateParse, NullTextAndComponents) {
  // A variable is needed because Parse takes the pointer by reference.
  const char* none = nullptr;
  uint64_t value = 1;
  EXPECT_FALSE(CMimeDate::Parse(none, nullptr, &value));
  EXPECT_EQ(value, 0u);

  CMimeDate date(false, false);
  ASSERT_TRUE(date.SetText("Tue, 05 Mar 1996 14:05:31 -0830"));
  const CMimeDate::Components& c = date.GetComponents();
  EXPECT_EQ(c.day, 5);
  EXPECT_EQ(c.month, 3);
  EXPECT_EQ(c.year, 1996);
  EXPECT_EQ(c.hour, 14);   // as written
  EXPECT_EQ(c.minute, 5);  // as written, not moved by the zone
  EXPECT_EQ(c.second, 31);

  // A failed text must clear the value that the text before it had set.
  EXPECT_FALSE(date.SetText("no date here"));
  EXPECT_EQ(date.GetValue(), 0u);
}

TEST(MimeDate, DosDateTimeUsesTheTimeAsWritten) {
  CMimeDate date(false, false);
  uint32_t packed = 0;
  ASSERT_TRUE(date.SetText("05 Mar 1996 14:05:31 -0830"));
  ASSERT_TRUE(date.GetDosDateTime(&packed));
  // Hours start at bit 11, minutes at bit 5, and seconds are halved: 14 * 2048 + 5 * 32 + 15 =
  // 28847 = 0x70AF.
  EXPECT_EQ(packed & 0xFFFF, 0x70AFu);
  EXPECT_EQ(packed >> 16, 0x2065u);

  date.SetText("05 Mar 1975 14:05:31 GMT");
  EXPECT_FALSE(date.GetDosDateTime(&packed));  // DOS dates start in 1980
}

TEST(MimeDate, LongTextIsCutButParsedWhole) {
  // 29 characters and 60 blanks make 89, of which the object keeps 49.
  std::string text = "Tue, 05 Mar 1996 14:05:00 GMT" + std::string(60, ' ');
  CMimeDate date(false, false);
  EXPECT_TRUE(date.SetText(text.c_str()));
  EXPECT_EQ(std::string(date.GetText()).size(), size_t(CMimeDate::kTextSize - 1));
}

// Formatting depends on the run-time library's zone, taken from TZ.
class MimeDateFormat : public ::testing::Test {
 protected:
  // Changes the environment of the whole process, so TearDown sets UTC again for the tests that
  // follow.
  void SetZone(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone);
#else
    setenv("TZ", zone, 1);
#endif
    tzset();
  }
  void TearDown() override { SetZone("UTC"); }

  static std::string Header(uint64_t seconds, bool zoneName = false) {
    // The result is a copy, as GetText points into an object that ends with this statement.
    return CMimeDate(seconds * 10000000ULL, false, zoneName).GetText();
  }
};

TEST_F(MimeDateFormat, InvalidValues) {
  SetZone("UTC");
  EXPECT_STREQ(CMimeDate(0, false, false).GetText(), "(No or Invalid Date)");
  EXPECT_STREQ(CMimeDate(0, true, false).GetText(), "(No or Invalid Date)");
  EXPECT_EQ(std::string(CMimeDate::kInvalidText).size(), 20u);
  // Past what 32-bit seconds hold: invalid rather than wrapped round to 1970.
  EXPECT_STREQ(CMimeDate((0x100000000ULL + 5) * 10000000ULL, false, false).GetText(), "(No or Invalid Date)");
}

TEST_F(MimeDateFormat, ListAndHeaderForms) {
  SetZone("UTC");
  uint64_t t = Utc(1996, 3, 5, 14, 5);
  EXPECT_EQ(std::string(CMimeDate(t * 10000000ULL, true, false).GetText()), "14:05 Tue,05 Mar 96");
  EXPECT_EQ(Header(t), "Tue, 05 Mar 96 14:05:00 GMT");
  EXPECT_EQ(Header(Utc(2005, 1, 9, 8, 7, 6)), "Sun, 09 Jan 05 08:07:06 GMT");
}

TEST_F(MimeDateFormat, ZonesGetStandardNamesOrNumbers) {
  // TZ counts hours west as positive: EST5EDT is 5 hours behind GMT, 4 in July, and CET-1CEST is 1
  // hour ahead.
  SetZone("EST5EDT");
  EXPECT_EQ(Header(Utc(1996, 3, 5, 14, 5)), "Tue, 05 Mar 96 09:05:00 EST");
  EXPECT_EQ(Header(Utc(1996, 7, 1, 12, 0)), "Mon, 01 Jul 96 08:00:00 EDT");
  EXPECT_EQ(Header(Utc(1996, 7, 1, 12, 0), true), "Mon, 01 Jul 96 08:00:00 EDT");
  SetZone("PST8PDT");
  EXPECT_EQ(Header(Utc(1996, 3, 5, 14, 5)), "Tue, 05 Mar 96 06:05:00 PST");
  // CET is not among the nine names that may be written, so the offset is given as a number.
  SetZone("CET-1CEST");
  EXPECT_EQ(Header(Utc(1996, 3, 5, 14, 5)), "Tue, 05 Mar 96 15:05:00 +0100");
  EXPECT_EQ(Header(Utc(1996, 7, 1, 12, 0), true), "Mon, 01 Jul 96 14:00:00 +0200");
  SetZone("IST-5:30");
  EXPECT_EQ(Header(Utc(1996, 3, 5, 14, 5)), "Tue, 05 Mar 96 19:35:00 +0530");
}

TEST_F(MimeDateFormat, HeaderFormParsesBack) {
  for (const char* zone : {"UTC", "EST5EDT", "CET-1CEST", "IST-5:30"}) {
    SetZone(zone);
    // In the zone 5:30 ahead this is 05:29:58 on 18 August, so the day has to change back as well,
    // and the two-digit year 24 has to return as 2024.
    uint64_t value = Utc(2024, 8, 17, 23, 59, 58) * 10000000ULL;
    CMimeDate date(value, false, false);
    CMimeDate back(false, false);
    EXPECT_TRUE(back.SetText(date.GetText())) << zone;
    EXPECT_EQ(back.GetValue(), value) << zone << ": " << date.GetText();
  }
}

TEST_F(MimeDateFormat, NowParsesBackExceptInListForm) {
  SetZone("UTC");
  CMimeDate now(false, false);
  EXPECT_NE(now.GetValue(), 0u);
  EXPECT_EQ(now.GetValue() % 10000000ULL, 0u);
  CMimeDate listNow(true, false);
  // The list form starts with the time: of a text such as 14:05, Parse takes 14 for the day and
  // fails at the colon, where it looks for a month.
  EXPECT_EQ(listNow.GetValue(), 0u);
}

}  // namespace
