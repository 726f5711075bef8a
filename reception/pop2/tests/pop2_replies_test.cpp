/*
 * Holds both number readers to the same rules by running one table through them, with "#" or "="
 * put in front of each entry. The table covers the largest number and the one above it, leading
 * zeros and both kinds of blank.
 */
#include "pop2_replies.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Pop2Replies, GreetingStartsWithPlusBlankPop2) {
  // "+ POP2x" counts as good because nothing is asked of the text after the sixth character.
  for (const char* good : {"+ POP2", "+ POP2 mail.example server ready", "+ POP2x"})
    EXPECT_TRUE(IsPop2Greeting(good)) << good;
  for (const char* bad : {"", "+", "+ POP", "+OK POP2 ready", "+ pop2 ready", "- POP2", " + POP2"})
    EXPECT_FALSE(IsPop2Greeting(bad)) << bad;
}

TEST(Pop2Replies, NumbersBehindTheirMark) {
  const struct {
    const char* reply;
    std::optional<long> number;
  } cases[] = {
      {"0", 0},
      {"3", 3},
      {"12 messages", 12},
      {"7\tmore", 7},
      {"2147483647", 2147483647},
      {"0002", 2},
      {"", std::nullopt},
      {" 5", std::nullopt},
      {"-5", std::nullopt},
      {"+5", std::nullopt},
      {"12abc", std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"x", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MessageCount(std::string("#") + c.reply), c.number) << c.reply;
    EXPECT_EQ(MessageLength(std::string("=") + c.reply), c.number) << c.reply;
  }
  // The marks are not interchangeable: a length reply yields no count, and a count reply no
  // length.
  EXPECT_FALSE(MessageCount("=3"));
  EXPECT_FALSE(MessageLength("#3"));
  EXPECT_FALSE(MessageLength("- no such message"));
  // The text is read no further than its length, whatever follows in memory.
  EXPECT_EQ(MessageLength(std::string_view("=12345", 3)), 12);
}

}  // namespace
