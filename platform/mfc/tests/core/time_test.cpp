/*
 * Checks CTime against the parts and the DOS, SYSTEMTIME and FILETIME forms of one moment, then
 * the nesting of the wait cursor.
 */
#include <gtest/gtest.h>

#include "framework.h"

namespace {

// The harness runs in UTC, so local time and UTC agree here.
TEST(CTimeTest, PartsFormatsAndConversions) {
  CTime time(1994, 3, 5, 13, 4, 6);
  EXPECT_EQ(time.GetYear(), 1994);
  EXPECT_EQ(time.GetMonth(), 3);
  EXPECT_EQ(time.GetDay(), 5);
  EXPECT_EQ(time.GetHour(), 13);
  EXPECT_EQ(time.GetMinute(), 4);
  EXPECT_EQ(time.GetSecond(), 6);
  EXPECT_EQ(time.GetDayOfWeek(), 7);  // a Saturday; 1 is Sunday
  EXPECT_STREQ(time.Format("%Y-%m-%d %H:%M:%S"), "1994-03-05 13:04:06");
  EXPECT_STREQ(time.FormatGmt("%d %b %Y"), "05 Mar 1994");
  EXPECT_EQ(time.GetTime(), 762872646);

  // DOS time counts seconds in twos, so the 3 here stands for 6; its years count from 1980.
  WORD dosDate = ((1994 - 1980) << 9) | (3 << 5) | 5, dosTime = (13 << 11) | (4 << 5) | 3;
  EXPECT_TRUE(CTime(dosDate, dosTime) == time);
  // The third field is the weekday counted from 0 for Sunday, so Saturday is 6 here but 7 from
  // GetDayOfWeek.
  SYSTEMTIME system = {1994, 3, 6, 5, 13, 4, 6, 0};
  EXPECT_TRUE(CTime(system) == time);
  FILETIME file;
  SystemTimeToFileTime(&system, &file);
  EXPECT_TRUE(CTime(file) == time);

  CTimeSpan span = CTime(1994, 3, 6, 15, 5, 8) - time;
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 2);
  EXPECT_EQ(span.GetMinutes(), 1);
  EXPECT_EQ(span.GetSeconds(), 2);
  // The getters above give remainders; this is the whole span: 86400 + 7200 + 60 + 2.
  EXPECT_EQ(span.GetTotalSeconds(), 93662);
  EXPECT_TRUE(time + span > time);
}

TEST(WaitCursor, NestsAndComesBackToTheCursorBefore) {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW), wait = LoadCursorA(nullptr, IDC_WAIT);
  SetCursor(arrow);
  CCmdTarget target;
  target.BeginWaitCursor();
  target.BeginWaitCursor();
  EXPECT_EQ(GetCursor(), wait);
  // Two begins need two ends, so the wait cursor stays after this one.
  target.EndWaitCursor();
  EXPECT_EQ(GetCursor(), wait);
  target.EndWaitCursor();
  EXPECT_EQ(GetCursor(), arrow);
  target.EndWaitCursor();  // one end too many changes nothing
  EXPECT_EQ(GetCursor(), arrow);
}

}  // namespace
