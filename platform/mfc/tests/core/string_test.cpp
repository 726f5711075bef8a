/*
 * Pins down CString results, mostly through a table: a case holds a label, a function that builds
 * a string and the text expected, and one loop runs them. Searches and comparisons, which return
 * numbers or truth values, and resource loading have tests of their own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework.h"

namespace {

struct StringCase {
  const char* name;
  std::function<CString()> run;
  const char* expected;
};

CString Number(int value) {
  CString text;
  text.Format("%d-%s", value, "x");
  return text;
}

TEST(CStringTest, MembersGiveTheFrameworksResults) {
  const CString s("Hello, World");
  // Ranges are clipped rather than refused: Mid(10, 30) on 12 characters gives the last 2, and
  // Mid(20, 3) gives an empty text.
  const StringCase cases[] = {
      {"Mid from", [&] { return s.Mid(7); }, "World"},
      {"Mid count", [&] { return s.Mid(7, 3); }, "Wor"},
      {"Mid past the end", [&] { return s.Mid(20, 3); }, ""},
      {"Mid count past the end", [&] { return s.Mid(10, 30); }, "ld"},
      {"Left", [&] { return s.Left(5); }, "Hello"},
      {"Left too long", [&] { return s.Left(99); }, "Hello, World"},
      {"Right", [&] { return s.Right(5); }, "World"},
      {"Right negative", [&] { return s.Right(-1); }, ""},
      {"SpanIncluding", [&] { return s.SpanIncluding("Hel"); }, "Hell"},
      {"SpanExcluding", [&] { return s.SpanExcluding(",;"); }, "Hello"},
      {"concatenation", [&] { return s.Left(5) + '!' + " " + CString("ok"); }, "Hello! ok"},
      {"upper",
       [&] {
         // s is const and MakeUpper changes the string in place, so it works on a copy.
         CString t = s;
         t.MakeUpper();
         return t;
       },
       "HELLO, WORLD"},
      {"lower with 1252 letters",
       [] {
         // The P ends the hex escape, as it is no hex digit. Lowering this letter depends on code
         // page 1252.
         CString t("\xC4PFEL");
         t.MakeLower();
         return t;
       },
       "\xE4pfel"},
      {"reverse",
       [] {
         CString t("abc");
         t.MakeReverse();
         return t;
       },
       "cba"},
      {"trim",
       [] {
         CString t(" \t a b \r\n");
         t.TrimLeft();
         t.TrimRight();
         return t;
       },
       "a b"},
      {"repeat", [] { return CString('-', 3); }, "---"},
      {"from length", [] { return CString("abcdef", 2); }, "ab"},
      {"null text", [] { return CString(static_cast<const char*>(nullptr)); }, ""},
      {"Format", [] { return Number(42); }, "42-x"},
      {"buffer",
       [] {
         CString t;
         lstrcpyA(t.GetBuffer(10), "abc");
         // Without a length, ReleaseBuffer finds the new one from the terminator that lstrcpyA
         // wrote.
         t.ReleaseBuffer();
         return t;
       },
       "abc"},
      {"buffer with length",
       [] {
         CString t("abcdef");
         t.GetBuffer(0);
         // A given length is taken as it stands, so the six characters are cut to two.
         t.ReleaseBuffer(2);
         return t;
       },
       "ab"},
      {"SetAt",
       [] {
         CString t("cat");
         t.SetAt(0, 'b');
         return t;
       },
       "bat"},
  };
  for (const StringCase& c : cases) EXPECT_STREQ(c.run(), c.expected) << c.name;
}

TEST(CStringTest, SearchesAndComparisons) {
  const CString s("a.b.c");
  EXPECT_EQ(s.Find('.'), 1);
  EXPECT_EQ(s.Find("b.c"), 2);
  EXPECT_EQ(s.Find('x'), -1);
  EXPECT_EQ(s.ReverseFind('.'), 3);
  // The earliest match in s wins, whatever the order of the set: b at 2 comes before c at 4.
  EXPECT_EQ(s.FindOneOf("cb"), 2);
  EXPECT_EQ(s.GetLength(), 5);
  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_TRUE(s == "a.b.c");
  EXPECT_TRUE("a.b.c" == s);
  EXPECT_TRUE(s != "A.B.C");
  EXPECT_EQ(s.CompareNoCase("A.B.C"), 0);
  EXPECT_LT(s.Compare("b"), 0);
  EXPECT_TRUE(CString("abc") < CString("abd"));
}

TEST(CStringTest, ResourceIdLoadsTheStringOfTheRunningModule) {
  CString missing;
  EXPECT_FALSE(missing.LoadString(65000));
  // A pointer with a zero high part is read as a string resource ID, not as text; a failed load
  // leaves the string empty.
  EXPECT_STREQ(CString(MAKEINTRESOURCEA(65000)), "");
}

}  // namespace
