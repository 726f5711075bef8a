/*
 * Checks the decoding of encoded words in header text, both the resulting string and the boxes
 * shown on the way. Each check passes its text through Decoded, which runs DecodeHeaderWords on a
 * copy with a context built around a RecordingHost. The host collects the boxes, so a test can ask
 * afterwards which errors or warnings came up. Text that cannot be decoded is expected back
 * unchanged.
 */
#include "encoded_words.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

// Unless a test says otherwise, the default character set is ISO-8859-1 and receive mode is off,
// the mode in which warnings can appear.
std::string Decoded(const char* text, bool quoteAware, RecordingHost& host, const char* charset = "ISO-8859-1",
                    bool receiveMode = false) {
  std::string s = text;
  DecodeHeaderWords(s, quoteAware, MimeContext(&host, 0, receiveMode, charset));
  return s;
}

TEST(EncodedWords, Rfc1522Examples) {
  // Blanks between two encoded words vanish, but those before ordinary text stay. A word directly
  // next to other characters, such as a parenthesis, is left alone, as is one with an unknown
  // encoding, a blank inside, a cut-off escape or no character set.
  struct Case {
    const char* text;
    const char* decoded;
  } cases[] = {
      {"=?ISO-8859-1?Q?caf=E9_au_lait?=", "caf\xe9 au lait"},
      {"=?US-ASCII?B?SGVsbG8=?=", "Hello"},
      {"=?US-ASCII?Q?Keith_Moore?= <moore@cs.utk.edu>", "Keith Moore <moore@cs.utk.edu>"},
      {"=?ISO-8859-1?Q?Andr=E9?= Pirard <PIRARD@vm1.ulg.ac.be>", "Andr\xe9 Pirard <PIRARD@vm1.ulg.ac.be>"},
      {"=?ISO-8859-1?B?SWYgeW91IGNhbiByZWFkIHRoaXMgeW8=?= =?ISO-8859-2?B?dSB1bmRlcnN0YW5kIHRoZSBleGFtcGxlLg==?=",
       "If you can read this you understand the example."},
      {"(=?ISO-8859-1?Q?a?=)", "(=?ISO-8859-1?Q?a?=)"},
      {"=?ISO-8859-1?Q?a?= b", "a b"},
      {"=?ISO-8859-1?Q?a?=  \t =?ISO-8859-1?Q?b?=", "ab"},
      {"Text=?x?Q?y?=", "Text=?x?Q?y?="},
      {"=?ISO-8859-1?X?a?=", "=?ISO-8859-1?X?a?="},
      {"=?ISO-8859-1?Q?a b?=", "=?ISO-8859-1?Q?a b?="},
      {"=?ISO-8859-1?Q?a=4?=", "=?ISO-8859-1?Q?a=4?="},
      {"=?ISO-8859-1?Q?unterminated", "=?ISO-8859-1?Q?unterminated"},
      {"=??Q?a?=", "=??Q?a?="},
  };
  for (const auto& c : cases) {
    RecordingHost host;
    EXPECT_EQ(Decoded(c.text, false, host), c.decoded) << c.text;
  }
}

TEST(EncodedWords, ControlBytesBecomeBlanks) {
  RecordingHost host;
  // CR, LF, NUL and tab each become one blank: two after a, one after b and one after c.
  EXPECT_EQ(Decoded("=?US-ASCII?Q?a=0D=0Ab=00c=09?=", false, host), "a  b c ");
  EXPECT_EQ(Decoded("=?US-ASCII?B?YQ0KYgBj?=", false, host), "a  b c");
}

TEST(EncodedWords, BadBase64ShowsAnErrorAndStays) {
  RecordingHost host;
  // Seven Base64 characters lack their padding, so the decoder meets the question mark of the
  // closing ?= where an eighth should stand.
  EXPECT_EQ(Decoded("=?US-ASCII?B?SGVsbG8?=", false, host), "=?US-ASCII?B?SGVsbG8?=");
  ASSERT_EQ(host.Texts(MimeBoxKind::Error).size(), 1u);
  EXPECT_EQ(host.Texts(MimeBoxKind::Error)[0], "Invalid Base64 character '?' in encoded header");
}

TEST(EncodedWords, CharsetWarningOnlyOutsideReceiveModeAndForOtherSets) {
  RecordingHost other;
  Decoded("=?ISO-8859-2?Q?a?=", false, other);
  EXPECT_EQ(other.Texts(MimeBoxKind::Warning).size(), 1u);
  EXPECT_NE(other.Texts(MimeBoxKind::Warning)[0].find("'ISO-8859-2'"), std::string::npos);

  // Separate hosts keep the three cases apart. The lower-case name shows that character sets are
  // compared without regard to case.
  RecordingHost defaultSet, ascii, receiving;
  Decoded("=?iso-8859-1?Q?a?=", false, defaultSet);
  Decoded("=?us-ascii?Q?a?=", false, ascii);
  Decoded("=?ISO-8859-2?Q?a?=", false, receiving, "ISO-8859-1", true);
  EXPECT_TRUE(defaultSet.boxes.empty());
  EXPECT_TRUE(ascii.boxes.empty());
  EXPECT_TRUE(receiving.boxes.empty());
}

TEST(EncodedWords, QuoteAwareDisplayNames) {
  RecordingHost host;
  // With quote awareness the outer quotes go and the escaped ones become plain. The encoded word
  // inside the quotes stays literal, while the one after them is decoded.
  EXPECT_EQ(Decoded("\"Joe \\\"Q\\\" =?US-ASCII?Q?x?=\" =?US-ASCII?Q?Public?=", true, host),
            "Joe \"Q\" =?US-ASCII?Q?x?= Public");
  // Without it a quote is an ordinary character that touches the word, so nothing is decoded.
  EXPECT_EQ(Decoded("\"=?US-ASCII?Q?x?=\"", false, host), "\"=?US-ASCII?Q?x?=\"");
}

}  // namespace

}  // namespace mime
