#include "pop3_replies.h"

#include <gtest/gtest.h>

namespace {

TEST(Pop3Replies, NumberBehindOk) {
  const struct {
    const char* reply;
    std::optional<long> number;
  } cases[] = {
      {"+OK 5 1200", 5},        {"+OK 0 0", 0},
      {"+OK 17", 17},           {"+OK", std::nullopt},
      {"+OK ", std::nullopt},   {"+OK x", std::nullopt},
      {"-ERR 5", std::nullopt}, {"+OK 99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplyNumber(std::string(c.reply)), c.number) << c.reply;
  // The text is read no further than its length, whatever follows in memory.
  EXPECT_EQ(ReplyNumber(std::string_view("+OK 12345", 6)), 12);
}

TEST(Pop3Replies, UidlLines) {
  auto entry = ParseUidlLine("3 000000036b2f82d2");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->number, 3);
  EXPECT_EQ(entry->uid, "000000036b2f82d2");
  for (const char* bad : {"", "3", "3 ", "x abc", "3 a b", "3\tabc"}) EXPECT_FALSE(ParseUidlLine(bad)) << bad;
  EXPECT_FALSE(ParseUidlLine("1 " + std::string(71, 'u')));
}

}  // namespace
