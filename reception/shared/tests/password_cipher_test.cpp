#include "password_cipher.h"

#include <gtest/gtest.h>

namespace {

std::string HexToLetters(std::string_view hex) {
  std::string letters;
  for (char digit : hex) letters += static_cast<char>('a' + std::stoi(std::string(1, digit), nullptr, 16));
  return letters;
}

TEST(PasswordCipher, MatchesTheFips81CbcVector) {
  // Key 0123456789abcdef; the section is chosen so that key XOR section is the vector's IV 1234567890abcdef.
  const std::string keyBytes("\x01\x23\x45\x67\x89\xab\xcd\xef", 8);
  const std::string section("\x13\x17\x13\x1f\x19\x00\x00\x00", 8);
  PasswordKey key = MakePasswordKey(keyBytes, "");
  std::string stored = EncipherPassword("Now is the time for all ", key, section);
  ASSERT_EQ(stored.size(), 64u);  // the terminating zero starts a fourth block
  EXPECT_EQ(stored.substr(0, 48), HexToLetters("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
  EXPECT_EQ(DecipherPassword(stored, key, section), "Now is the time for all ");
}

TEST(PasswordCipher, KeyFoldsTitleAndPathOverEightBytes) {
  PasswordKey key = MakePasswordKey("ABCDEFGHI", "\x01");
  EXPECT_EQ(key[0], 'A' ^ 'I' ^ 0x01);
  EXPECT_EQ(key[7], 'H');
}

TEST(PasswordCipher, StoredLengthAndRoundTrip) {
  PasswordKey key = MakePasswordKey("POP3 module", "C:\\MAIL\\CORVAN.INI");
  const struct {
    size_t length;
    size_t letters;
  } cases[] = {{0, 16}, {1, 16}, {7, 16}, {8, 32}, {15, 32}, {16, 48}, {247, 496}};
  for (const auto& c : cases) {
    std::string password;
    for (size_t i = 0; i < c.length; ++i) password += static_cast<char>(0x20 + (i * 7) % 0xDF);
    std::string stored = EncipherPassword(password, key, "POP3");
    EXPECT_EQ(stored.size(), c.letters) << c.length;
    EXPECT_EQ(stored.find_first_not_of("abcdefghijklmnop"), std::string::npos) << c.length;
    EXPECT_EQ(DecipherPassword(stored, key, "POP3"), password) << c.length;
  }
}

TEST(PasswordCipher, AnotherPathOrSectionReadsOtherTextWithoutError) {
  PasswordKey key = MakePasswordKey("POP3 module", "C:\\MAIL\\CORVAN.INI");
  PasswordKey moved = MakePasswordKey("POP3 module", "D:\\COPY\\CORVAN.INI");
  std::string stored = EncipherPassword("secret", key, "POP3");
  auto fromMoved = DecipherPassword(stored, moved, "POP3");
  auto fromOtherSection = DecipherPassword(stored, key, "POP3-2");
  ASSERT_TRUE(fromMoved.has_value());
  ASSERT_TRUE(fromOtherSection.has_value());
  EXPECT_NE(*fromMoved, "secret");
  EXPECT_NE(*fromOtherSection, "secret");
}

TEST(PasswordCipher, MalformedStoredFormsGiveNoPassword) {
  PasswordKey key = MakePasswordKey("POP3 module", "C:\\MAIL\\CORVAN.INI");
  std::string good = EncipherPassword("secret", key, "POP3");
  for (std::string bad : {good.substr(0, 15), good.substr(0, 1), good.substr(0, 15) + "q", good.substr(0, 15) + "A",
                          good.substr(0, 15) + " ", std::string("ab\0d", 4)}) {
    EXPECT_EQ(DecipherPassword(bad, key, "POP3"), std::nullopt) << bad;
  }
}

TEST(PasswordCipher, ShortEvenFormIsReadWithinItsLength) {
  PasswordKey key = MakePasswordKey("POP3 module", "C:\\MAIL\\CORVAN.INI");
  EXPECT_TRUE(DecipherPassword("abcdef", key, "POP3").has_value());
  EXPECT_EQ(DecipherPassword("", key, "POP3"), "");
}

}  // namespace
