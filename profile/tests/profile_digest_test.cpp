// The profile password digest.
#include <gtest/gtest.h>

#include "profile_digest.h"

using namespace profile_digest;

namespace {

const std::string kProfile =
    "[MessageStores]\r\nNumberOfMessageStores=1\r\n[System]\r\nPassword=\r\n[Other]\r\nKey=1\r\n";

std::string WithDigest(const std::string& password) {
  std::string hex;
  EXPECT_TRUE(MakeDigest(password, kProfile, hex));
  std::string p = kProfile;
  p.insert(p.find("Password=") + 9, hex);
  return p;
}

TEST(ProfileDigest, KnownValueIsLowercaseHexOfTheFourBytePrefixAndTheText) {
  std::string hex;
  ASSERT_TRUE(MakeDigest("", "", hex));
  EXPECT_EQ(hex, "f1d3ff8443297732862df21dc4e57262");  // MD5 of four zero bytes
  ASSERT_TRUE(MakeDigest("secret", "", hex));
  std::string same;
  ASSERT_TRUE(MakeDigest("secr", "", same));
  EXPECT_EQ(hex, same);  // only four bytes count
}

TEST(ProfileDigest, CheckAcceptsTheRightPasswordOnly) {
  std::string profile = WithDigest("pw1234");
  EXPECT_EQ(CheckPassword("pw1234", profile), Check::Accepted);
  EXPECT_EQ(CheckPassword("pw12xx", profile), Check::Accepted);  // same four first bytes
  EXPECT_EQ(CheckPassword("other", profile), Check::Refused);
  EXPECT_EQ(CheckPassword("pw1234", kProfile), Check::NoPassword);  // no stored value
}

TEST(ProfileDigest, AnyOtherChangeOfTheProfileRefusesTheRightPassword) {
  std::string profile = WithDigest("pw");
  profile.replace(profile.find("Key=1"), 5, "Key=2");
  EXPECT_EQ(CheckPassword("pw", profile), Check::Refused);
  std::string upper = WithDigest("pw");
  size_t at = upper.find("Password=") + 9;
  for (size_t i = at; i < at + 32; ++i) upper[i] = static_cast<char>(toupper(upper[i]));
  EXPECT_EQ(CheckPassword("pw", upper), Check::Refused);
}

TEST(ProfileDigest, AWrittenDigestReplacesOnlyTheStoredValue) {
  const std::string edited = "[system]\r\n  Password =  old value \r\n\r\n[Other]\r\nPassword=not this\r\n";
  std::string written, stored, emptied;
  ASSERT_TRUE(WithStoredDigest(edited, "0123", written));
  EXPECT_EQ(written, "[system]\r\n  Password =0123\r\n\r\n[Other]\r\nPassword=not this\r\n");
  ASSERT_TRUE(SplitStoredDigest(written, stored, emptied));
  EXPECT_EQ(stored, "0123");
  EXPECT_FALSE(WithStoredDigest("[Other]\r\nPassword=x\r\n", "0123", written));
}

TEST(ProfileDigest, TooLongProfileIsRefused) {
  std::string hex;
  EXPECT_FALSE(MakeDigest("x", std::string(kMaxProfileSize + 1, 'a'), hex));
  EXPECT_TRUE(MakeDigest("x", std::string(kMaxProfileSize, 'a'), hex));
}

}  // namespace
