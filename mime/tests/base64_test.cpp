/*
 * Feeds base64 text to the decoder, whole or in pieces, and compares the bytes and the recorded
 * warnings. Each Decode call builds its own host and decoder, so neither decoder state nor
 * warnings pass from one check to the next.
 */
#include "base64_decoder.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

struct Result {
  std::string bytes;
  std::vector<std::string> warnings;
};

Result Decode(const std::string& text, size_t chunk = 0) {
  RecordingHost host;
  MimeContext context = ShowAll(host);
  Base64Decoder decoder(context);
  Result r;
  // Zero means the whole text in one call.
  if (chunk == 0) chunk = text.size() + 1;
  for (size_t i = 0; i < text.size(); i += chunk)
    decoder.Decode(text.data() + i, std::min(chunk, text.size() - i), r.bytes);
  // A group left incomplete can be recognised only once the input has ended.
  decoder.Finish();
  r.warnings = host.Texts(MimeBoxKind::Warning);
  return r;
}

TEST(Base64, GroupsPaddingAndLineEnds) {
  EXPECT_EQ(Decode("QUJD\r\n").bytes, "ABC");
  EXPECT_EQ(Decode("QUI=").bytes, "AB");
  EXPECT_EQ(Decode("QQ==").bytes, "A");
  EXPECT_EQ(Decode("QUJD\nREVG\r\nR0hJ").bytes, "ABCDEFGHI");
  EXPECT_EQ(Decode("QUJDREVGR0hJ").bytes, "ABCDEFGHI");
  // A line end may fall inside a group of four.
  EXPECT_EQ(Decode("QU\r\nJD").bytes, "ABC");
  EXPECT_TRUE(Decode("QUJD\r\n").warnings.empty());
}

TEST(Base64, Irregularities) {
  struct Case {
    std::string text;
    std::string bytes;
    const char* warning;
  } cases[] = {
      {"QU JD", "ABC", "White Space found in base64 encoding. May cause decoding problems"},
      {"QU!J*D", "ABC", "Invalid character '!' detected in base64 encoding - May cause decode problems"},
      {std::string("QU\0JD", 5), "ABC",
       "Invalid character '\\x00' detected in base64 encoding - May cause decode problems"},
      {"QUJDQUJ", "ABC", "Short base64 encoding. Did not finish on a 4 byte boundary. May not have decoded correctly"},
      {"QUJD=QUJD", "ABC", "Illegal termination characters at end of base64 encoding. May not have decoded correctly"},
      {"QQ==QUJD", "A", nullptr},
  };
  // In "QUJDQUJ" the first four characters give "ABC"; the last three fill no group and give no
  // bytes, just the warning.
  for (const Case& c : cases) {
    Result r = Decode(c.text);
    EXPECT_EQ(r.bytes, c.bytes) << c.text;
    if (c.warning == nullptr) {
      EXPECT_TRUE(r.warnings.empty()) << c.text;
    } else {
      EXPECT_EQ(r.warnings, std::vector<std::string>{c.warning}) << c.text;
    }
  }
  EXPECT_EQ(Decode("Q U J D Q U J D").warnings.size(), 1u);  // once per part
}

TEST(Base64, StateCarriesOverChunks) {
  std::string text = "TWFueSBoYW5kcyBtYWtlIGxpZ2h0IHdvcmsu\r\nTWFu";
  // With chunks of 3, "TWF" completes no group until the next call brings "u".
  for (size_t chunk : {1, 2, 3, 5, 7}) EXPECT_EQ(Decode(text, chunk).bytes, "Many hands make light work.Man");
}

}  // namespace

}  // namespace mime
