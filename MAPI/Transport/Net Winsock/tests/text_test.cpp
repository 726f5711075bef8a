// The host texts taken as addresses, and what the trace shows of login commands.
#include <gtest/gtest.h>

#include "dotted_address.h"
#include "trace_text.h"

namespace {

struct HostCase {
  const char* host;
  bool valid;
  const char* verdict;
};

TEST(DottedAddress, TakesOnlyFourPartsOfAtMostThreeDigitsUpTo255) {
  const HostCase cases[] = {
      {"10.1.2.3", true, "Valid Host Address"},
      {"255.255.255.255", true, "Valid Host Address"},
      {"010.001.2.3", true, "Valid Host Address"},
      {"10.1.2.300", false, "Host details contain invalid fourth byte"},
      {"10.1.2", false, "Host details contain invalid third byte"},
      {"10.1.2.", false, "Host details contain invalid fourth byte"},
      {"10.1.2.3.4", false, "Host details contain invalid fourth byte"},
      {"1234.1.1.1", false, "Host details contain invalid first byte"},
      {"256.1.1.1", false, "Host details contain invalid first byte"},
      {".1.1.1", false, "Host details contain invalid first byte"},
      {"", false, "Host details contain invalid first byte"},
      {"1..1.1", false, "Host details contain invalid second byte"},
      {"1.1.999.1", false, "Host details contain invalid third byte"},
      {"a.b.c.d", false, "Host details contain non-address character"},
      {"mail.example.org", false, "Host details contain non-address character"},
      {"10.1.2.3 ", false, "Host details contain non-address character"},
  };
  for (const HostCase& c : cases) {
    DottedAddress parsed = ParseDottedAddress(c.host);
    EXPECT_EQ(parsed.valid, c.valid) << c.host;
    EXPECT_STREQ(parsed.verdict, c.verdict) << c.host;
  }
  DottedAddress parsed = ParseDottedAddress("10.1.2.3");
  EXPECT_EQ(parsed.bytes[0], 10);
  EXPECT_EQ(parsed.bytes[1], 1);
  EXPECT_EQ(parsed.bytes[2], 2);
  EXPECT_EQ(parsed.bytes[3], 3);
}

TEST(TraceText, HidesThePasswordOfPassAndHeloOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"PASS secret\r\n", "PASS ********\r\n"},
      {"pass a b c\r\n", "pass ********\r\n"},
      {"PASS x", "PASS ********"},
      {"HELO ann s3cr3t\r\n", "HELO ann ********\r\n"},
      {"HELO ann\r\n", "HELO ann\r\n"},
      {"USER ann\r\n", "USER ann\r\n"},
      {"PASSWORD x\r\n", "PASSWORD x\r\n"},
      {"RPOP ann\r\n", "RPOP ann\r\n"},
      {"PASS \r\n", "PASS \r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(MaskSecrets(c.first), c.second) << c.first;
}

}  // namespace
