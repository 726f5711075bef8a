#include "reply_title.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplyTitle, ThePrefixGoesInFrontOnlyWhenTheSubjectLacksIt) {
  struct Case {
    const char* subject;
    const char* title;
  } cases[] = {
      {"Lunch", "Re: Lunch"},
      {"Re: Lunch", "Re: Lunch"},
      {"Fwd: Re: Lunch", "Fwd: Re: Lunch"},  // after other words: kept
      {"re: Lunch", "Re: re: Lunch"},        // other letter case: prefixed
      {"Re:Lunch", "Re: Re:Lunch"},          // without its blank
      {"", "Re: "},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplyTitle(c.subject, "Re: "), c.title) << c.subject;
}

}  // namespace
