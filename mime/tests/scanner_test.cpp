/*
 * Runs header text through the scanning functions, then checks Content-Type parsing and the lookup
 * in the parameter list that parsing yields. A scanner takes the caller's pointer by reference, so
 * the tests check where it stops as well as what it returns. Parsed parameters come back as one
 * string of "attribute=value;" items, the form that GetMIMEParameter searches.
 */
#include "content_type.h"
#include "recording_host.h"
#include "rfc822_scanner.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

TEST(Rfc822Scanner, SkipsWhiteSpaceFoldsAndNestedComments) {
  const char* p = " \t(a (nested) comment)\r\n\t x";
  EXPECT_FALSE(SkipCFWS(p));
  EXPECT_EQ(*p, 'x');
  // A line end followed by a blank is a fold and is skipped, as above; followed by anything else
  // it ends the field. The result is then true and the pointer stays on the CR.
  const char* end = "  \r\nNext: field";
  EXPECT_TRUE(SkipCFWS(end));
  EXPECT_EQ(*end, '\r');
}

// A scan that called itself for each "(" would go a million calls deep here and overflow the
// stack.
TEST(Rfc822Scanner, DeeplyNestedCommentNeedsNoStack) {
  std::string text(1000000, '(');
  text += std::string(1000000, ')') + "x";
  const char* p = text.c_str();
  EXPECT_FALSE(SkipCFWS(p));
  EXPECT_EQ(*p, 'x');
}

// The lenient scan takes "/", "=", "?" and the backslash into the token but stops at a period; the
// strict one stops at "/" and the backslash. Byte 0xE9 must pass although it is negative in a
// signed char.
TEST(Rfc822Scanner, TokensStopWhereTheirSwitchesSay) {
  struct Case {
    const char* text;
    bool strict;
    const char* token;
  } cases[] = {
      {"a.b/c=d?e\\f g", false, "a"}, {"ab/c=d?e\\f g", false, "ab/c=d?e\\f"},
      {"ab/c", true, "ab"},           {"ab\\c", true, "ab"},
      {"x\xe9y;z", true, "x\xe9y"},
  };
  for (const Case& c : cases) {
    const char* p = c.text;
    std::string token;
    ASSERT_TRUE(c.strict ? ScanTokenStrict(p, &token) : ScanTokenWithSlashes(p, &token)) << c.text;
    EXPECT_EQ(token, c.token) << c.text;
  }
}

TEST(Rfc822Scanner, QuotedStringsAndFailures) {
  const char* p = "\"a \\\"b\\\" c\" rest";
  std::string resolved;
  ASSERT_TRUE(ScanQuotedString(p, &resolved, Escapes::Resolve, true));
  EXPECT_EQ(resolved, "a \"b\" c");
  EXPECT_STREQ(p, " rest");

  // A failed scan leaves both the pointer and the output string as they were.
  const char* open = "\"never closed";
  std::string out = "kept";
  EXPECT_FALSE(ScanQuotedString(open, &out, Escapes::Keep, false));
  EXPECT_EQ(out, "kept");
  EXPECT_EQ(*open, '"');

  // The line end before "Next" ends the field, so the quote after it must not close the string.
  const char* broken = "\"line\r\nNext: x\"";
  EXPECT_FALSE(ScanQuotedString(broken, nullptr, Escapes::Keep, false));
}

TEST(Rfc822Scanner, PhraseJoinsWordsWithSingleBlanks) {
  const char* p = "  Joe   \"Q\"\r\n  Public <joe@x>";
  std::string phrase;
  ASSERT_TRUE(ScanPhrase(p, &phrase));
  EXPECT_EQ(phrase, "Joe \"Q\" Public");
  EXPECT_STREQ(p, " <joe@x>");
}

struct ContentTypeCase {
  const char* body;
  bool complete;
  const char* type;  // null: none
  const char* parameters;
  const char* warning;  // first words of the warning, or null
};

TEST(ContentType, TypesParametersAndWarnings) {
  // Blanks around ";" and "=" and comments go, while quotes and letter case stay. A missing or
  // invalid type still returns true; only a broken parameter returns false, keeping those before
  // it: "a=1" survives, "c=3" is lost with "b".
  const ContentTypeCase cases[] = {
      {"text/plain; charset=\"us-ascii\" (comment)", true, "text/plain", "charset=\"us-ascii\";", nullptr},
      {"Text/HTML ;charset = iso-8859-1 ; format=flowed;", true, "Text/HTML", "charset=iso-8859-1;format=flowed;",
       nullptr},
      {"multipart/mixed;\r\n\tboundary=\"=_a b\"", true, "multipart/mixed", "boundary=\"=_a b\";", nullptr},
      {"(only a comment)", true, nullptr, "", "Empty Content-Type field detected."},
      {"text plain", true, nullptr, "", "The MIME Content-Type of 'text' is invalid"},
      {"; name=x", true, nullptr, "name=x;", "Missing MIME content type details."},
      {"text/plain; a=1; b; c=3", false, "text/plain", "a=1;",
       "Error detected in Content-Type parameter list, ignoring remainder.\n'b; c=3'"},
      {"text/plain; a=\"unterminated", false, "text/plain", "", "Error detected in Content-Type"},
  };
  for (const ContentTypeCase& c : cases) {
    RecordingHost host;
    MimeTypeDetails details;
    EXPECT_EQ(GetMIMETypeDetails(c.body, &details, ShowAll(host)), c.complete) << c.body;
    if (c.type == nullptr) {
      EXPECT_FALSE(details.type) << c.body;
    } else {
      EXPECT_EQ(details.type.value_or("<none>"), c.type) << c.body;
    }
    EXPECT_EQ(details.parameters, c.parameters) << c.body;
    std::vector<std::string> warnings = host.Texts(MimeBoxKind::Warning);
    if (c.warning == nullptr) {
      EXPECT_TRUE(warnings.empty()) << c.body;
    } else {
      ASSERT_EQ(warnings.size(), 1u) << c.body;
      // Searching from position 0 only makes this a test of the prefix.
      EXPECT_EQ(warnings[0].rfind(c.warning, 0), 0u) << warnings[0];
    }
  }
}

TEST(ContentType, WarningsObeyTheirMaskBit) {
  RecordingHost host;
  MimeTypeDetails details;
  GetMIMETypeDetails("", &details, MimeContext(&host, kWarnNonConformity, false));
  EXPECT_TRUE(host.boxes.empty());
}

TEST(ContentType, ParameterLookupMatchesWholeAttributesOnly) {
  // The first two items are traps: an attribute that merely ends in "charset", and a quoted value
  // that contains "charset=".
  const std::string list = "xcharset=bad;name=\"charset=worse\";charset=\"us-ascii\";q=\"a\\\"b\";";
  EXPECT_EQ(GetMIMEParameter(list, "charset=").value_or("<none>"), "us-ascii");
  EXPECT_EQ(GetMIMEParameter(list, "CHARSET=").value_or("<none>"), "us-ascii");
  EXPECT_EQ(GetMIMEParameter(list, "q").value_or("<none>"), "a\"b");
  EXPECT_EQ(GetMIMEParameter(list, "name=").value_or("<none>"), "charset=worse");
  EXPECT_FALSE(GetMIMEParameter(list, "arset="));
  EXPECT_FALSE(GetMIMEParameter("", "charset="));
}

}  // namespace

}  // namespace mime
