#include "received_uids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class ReceivedUidsTest : public testing::Test {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("pop3_uids_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())))
                .string();
    std::remove(path_.c_str());
  }
  void TearDown() override { std::remove(path_.c_str()); }
  std::string path_;
};

TEST_F(ReceivedUidsTest, KeptPerHostAndLogin) {
  ReceivedUids first(path_, "mail.example", "anne");
  ASSERT_TRUE(first.Load());  // no file yet
  first.Add("u1");
  first.Add("u2");
  ASSERT_TRUE(first.Save());

  ReceivedUids other(path_, "mail.example", "anne smith");  // a blank in the login cannot pose as a field
  ASSERT_TRUE(other.Load());
  EXPECT_FALSE(other.Contains("u1"));
  other.Add("u9");
  ASSERT_TRUE(other.Save());

  ReceivedUids again(path_, "mail.example", "anne");
  ASSERT_TRUE(again.Load());
  EXPECT_TRUE(again.Contains("u1"));
  EXPECT_TRUE(again.Contains("u2"));
  EXPECT_FALSE(again.Contains("u9"));
}

TEST_F(ReceivedUidsTest, RecordedIdsAreInTheFileAtOnce) {
  ReceivedUids uids(path_, "h", "l");
  ASSERT_TRUE(uids.Load());
  ASSERT_TRUE(uids.Record("u1"));
  ASSERT_TRUE(uids.Record("u2"));
  ReceivedUids other(path_, "h", "other");
  ASSERT_TRUE(other.Record("x"));
  ReceivedUids again(path_, "h", "l");
  ASSERT_TRUE(again.Load());
  EXPECT_TRUE(again.Contains("u1") && again.Contains("u2"));
  EXPECT_FALSE(again.Contains("x"));
}

TEST_F(ReceivedUidsTest, IdsGoneFromTheServerAreDropped) {
  ReceivedUids uids(path_, "h", "l");
  uids.Add("u1");
  uids.Add("u2");
  EXPECT_FALSE(uids.KeepOnly({"u1", "u2", "u3"}));
  EXPECT_TRUE(uids.KeepOnly({"u2", "u3"}));
  ASSERT_TRUE(uids.Save());
  ReceivedUids again(path_, "h", "l");
  ASSERT_TRUE(again.Load());
  EXPECT_FALSE(again.Contains("u1"));
  EXPECT_TRUE(again.Contains("u2"));
}

}  // namespace
