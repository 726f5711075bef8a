/*
 * Checks the 6-bit reader and the run-length expander by decoding short texts and comparing the
 * bytes that come out. A shared helper puts the characters in a scratch file and pulls bytes until
 * EOF, either from the expander or straight from the reader beneath it. The character table is
 * checked directly, without a file.
 */
#include "six_bit_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "binhex_writer.h"
#include "run_length.h"
#include "scratch_directory.h"

namespace {

struct Decoded {
  std::string bytes;
  std::string errors;
};

// Reads `characters` (the text after the opening ':') through the 6-bit reader and, when asked, the
// run-length expander.
Decoded decode(const std::string& characters, bool expand) {
  ScratchDirectory scratch;
  write_file(scratch / "in", characters);
  FILE* in = std::fopen((scratch / "in").string().c_str(), "rb");
  FILE* errors = std::fopen((scratch / "errors").string().c_str(), "wb");
  EXPECT_TRUE(in && errors);
  Decoded decoded;
  {
    // Each object reads from the one before it, and the block ends all three before their files
    // are closed.
    BlockInput input(in);
    SixBitReader reader(input, errors);
    RunLengthExpander expander(reader);
    for (int byte; (byte = expand ? expander.next() : reader.next_byte()) != EOF;)
      decoded.bytes += static_cast<char>(byte);
  }
  std::fclose(in);
  // Closing flushes the messages to disk, so it must come before the file is read back.
  std::fclose(errors);
  decoded.errors = read_file(scratch / "errors");
  return decoded;
}

std::string bytes(std::vector<int> values) { return std::string(values.begin(), values.end()); }

}  // namespace

TEST(SixBitReader, AlphabetRunsFromBangToRWithoutTheLeftOutCharacters) {
  std::string expected;
  // '!' to 'r' spans 82 characters; without the 18 left out, 64 remain, one for each 6-bit value.
  for (char c = '!'; c <= 'r'; ++c)
    if (std::string("./7:;<=>?OW\\]^_gno").find(c) == std::string::npos) expected += c;
  EXPECT_EQ(SixBitReader::kAlphabet, expected);
  for (int c = 0; c < 256; ++c) {
    size_t value = expected.find(static_cast<char>(c));
    signed char meaning = SixBitReader::meaning(static_cast<unsigned char>(c));
    if (c != 0 && value != std::string::npos)
      EXPECT_EQ(meaning, static_cast<signed char>(value)) << c;
    else if (c == '\t' || c == '\n' || c == '\r' || c == ' ')
      EXPECT_EQ(meaning, SixBitReader::kSkip) << c;
    else if (c == ':')
      EXPECT_EQ(meaning, SixBitReader::kEnd);
    else
      EXPECT_EQ(meaning, SixBitReader::kBad) << c;
  }
}

TEST(SixBitReader, UnpacksGroupsAndShortFinalGroups) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // The sizes cover full groups and both short ones: one leftover byte takes two characters, two
  // take three.
  for (size_t size : {0, 1, 2, 3, 4, 5, 255, 256}) {
    std::string data = all.substr(0, size);
    EXPECT_EQ(decode(six_bit_characters(data) + ":", false).bytes, data) << size;
  }
  // One character of a group gives nothing; the data ends at the end of the file as at ':'.
  EXPECT_EQ(decode("!!!!!", false).bytes, bytes({0, 0, 0}));
  // Six characters are a full group plus 12 bits, enough for one more byte; a seventh makes 18
  // bits and a second byte.
  EXPECT_EQ(decode("!!!!!!:", false).bytes, bytes({0, 0, 0, 0}));
  EXPECT_EQ(decode("!!!!!!!", false).bytes, bytes({0, 0, 0, 0, 0}));
}

// 'r' is 63, all six bits set, so four of them make three 0xff bytes. Blanks may split a group,
// and the characters after ':' are not decoded.
TEST(SixBitReader, SkipsBlanksAndLineEndsAndStopsAtTheClosingColon) {
  EXPECT_EQ(decode(" r\tr\r\nr\n r:rrrr", false).bytes, bytes({0xff, 0xff, 0xff}));
}

// The fifth 'r' is an unfinished group and gives no byte.
TEST(SixBitReader, BadCharacterIsReportedAndEndsTheData) {
  for (char bad : {'~', '.', 'o', '\x01', '\xff'}) {
    Decoded decoded = decode(std::string("rrrrr") + bad + "rrrr", false);
    EXPECT_EQ(decoded.bytes, bytes({0xff, 0xff, 0xff}));
    EXPECT_EQ(decoded.errors, std::string("ERROR: Bad character in BinHex encoding: '") + bad + "'\n");
  }
}

TEST(RunLengthExpander, ExpandsRunsAfterTheMarker) {
  // The count after 0x90 includes the byte already given, so 0x41 0x90 0x05 is five bytes in all,
  // and a count of 0 stands for a literal 0x90. A second marker repeats the same byte again:
  // counts 3 and 2 give 3 + 1 = 4. A marker with no count adds nothing.
  struct Case {
    std::vector<int> packed, expanded;
  } cases[] = {
      {{0x41, 0x90, 0x05}, {0x41, 0x41, 0x41, 0x41, 0x41}},
      {{0x90, 0x00}, {0x90}},
      {{0x41, 0x90, 0x01}, {0x41}},
      {{0x41, 0x90, 0x02, 0x42}, {0x41, 0x41, 0x42}},
      {{0x90, 0x00, 0x90, 0x03}, {0x90, 0x90, 0x90}},
      {{0x41, 0x90, 0x03, 0x90, 0x02}, {0x41, 0x41, 0x41, 0x41}},
      {{0x41, 0x90}, {0x41}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(decode(six_bit_characters(bytes(c.packed)), true).bytes, bytes(c.expanded))
        << testing::PrintToString(c.packed);
  std::string long_run = decode(six_bit_characters(bytes({0x7a, 0x90, 0xff})), true).bytes;
  EXPECT_EQ(long_run, std::string(255, 'z'));
}
