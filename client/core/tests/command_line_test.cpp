#include <gtest/gtest.h>

#include "command_line.h"

namespace {

struct Case {
  const char* line;
  const char* profile;  // null: none
  const char* password;
};

const Case kCases[] = {
    {"", nullptr, nullptr},
    {"/nWork", "Work", nullptr},
    {"-u Work", "Work", nullptr},
    {"   /u    Work   ", "Work", nullptr},
    {"/N Work", nullptr, nullptr},  // only lower-case letters are switches; Work is then ignored
    {"/x Work", nullptr, nullptr},
    {"/nHome /pabc", "Home", "abc"},
    {"/n Home /p", "Home", nullptr},      // /p last: the next token is empty
    {"/n /p secret", "/p", nullptr},      // a value taken from the next token stands as it is ...
    {"/n -x /p secret", "-x", "secret"},  // ... and the token after it is examined as usual
    {"/nFirst /nSecond", "Second", nullptr},
    {"/ -n", nullptr, nullptr},
    {"Work /pkey", nullptr, "key"},
};

TEST(CommandLine, SwitchesAndValues) {
  for (const Case& c : kCases) {
    LogonSwitches s = ParseCommandLine(c.line);
    EXPECT_EQ(s.profile.has_value(), c.profile != nullptr) << c.line;
    if (c.profile && s.profile) {
      EXPECT_EQ(*s.profile, c.profile) << c.line;
    }
    EXPECT_EQ(s.password.has_value(), c.password != nullptr) << c.line;
    if (c.password && s.password) {
      EXPECT_EQ(*s.password, c.password) << c.line;
    }
  }
}

TEST(CommandLine, NoText) {
  LogonSwitches s = ParseCommandLine(nullptr);
  EXPECT_FALSE(s.profile);
  EXPECT_FALSE(s.password);
}

}  // namespace
