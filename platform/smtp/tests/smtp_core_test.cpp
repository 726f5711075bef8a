// The protocol's text handling: replies, the DATA stream and the paths of the envelope.
#include <gtest/gtest.h>

#include "dot_stuffer.h"
#include "smtp_address.h"
#include "smtp_replies.h"

namespace {

TEST(SmtpReplies, OneLineAndMultiLineReplies) {
  SmtpReplyReader one;
  EXPECT_EQ(one.Line("250 OK"), SmtpReplyReader::Step::kDone);
  EXPECT_EQ(one.reply().code, 250);
  EXPECT_EQ(one.reply().text, "OK");

  SmtpReplyReader many;
  EXPECT_EQ(many.Line("250-mail.test Hello"), SmtpReplyReader::Step::kMore);
  EXPECT_EQ(many.Line("250-SIZE 52428800"), SmtpReplyReader::Step::kMore);
  EXPECT_EQ(many.Line("250 HELP"), SmtpReplyReader::Step::kDone);
  EXPECT_EQ(many.reply().text, "mail.test Hello SIZE 52428800 HELP");

  SmtpReplyReader bare;
  EXPECT_EQ(bare.Line("354"), SmtpReplyReader::Step::kDone);
  EXPECT_EQ(bare.reply().code, 354);
}

TEST(SmtpReplies, WhatIsNoReplyIsMalformed) {
  for (const char* line : {"", "25", "OK 250", "250xOK", "-ERR no"}) {
    SmtpReplyReader reader;
    EXPECT_EQ(reader.Line(line), SmtpReplyReader::Step::kMalformed) << line;
  }
  SmtpReplyReader changing;
  changing.Line("250-first");
  EXPECT_EQ(changing.Line("550 second"), SmtpReplyReader::Step::kMalformed);
}

std::string Stuff(const std::vector<std::string>& blocks) {
  DotStuffer stuffer;
  std::string out;
  for (const std::string& block : blocks) stuffer.Feed(block.data(), block.size(), out);
  stuffer.Finish(out);
  return out;
}

TEST(DotStuffer, LinesAndDotsAcrossBlocks) {
  struct Case {
    std::vector<std::string> blocks;
    std::string sent;
  } cases[] = {
      {{""}, ".\r\n"},
      {{"a\r\n"}, "a\r\n.\r\n"},
      {{"a"}, "a\r\n.\r\n"},
      {{".\r\n"}, "..\r\n.\r\n"},
      {{"x\r\n.y\r\n"}, "x\r\n..y\r\n.\r\n"},
      {{"x\r", "\n.", "y"}, "x\r\n..y\r\n.\r\n"},
      {{"bare\nlf\rcr\r\n"}, "bare\r\nlf\r\ncr\r\n.\r\n"},
      {{"a.b\r\n"}, "a.b\r\n.\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Stuff(c.blocks), c.sent) << c.blocks.front();
}

TEST(SmtpPath, AddressesBecomePathsAndNothingElseDoes) {
  EXPECT_EQ(SmtpPath("ann@example.test"), "<ann@example.test>");
  EXPECT_EQ(SmtpPath("  <ann@example.test> "), "<ann@example.test>");
  for (const char* bad : {"", "  ", "<>", "ann @x", "ann@x\r\nRCPT TO:<evil@x>", "a<b@x", "a\tb@x"})
    EXPECT_FALSE(SmtpPath(bad).has_value()) << bad;
}

}  // namespace
