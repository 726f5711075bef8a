// SetDetails as an installer calls it: the user's details reach the transport named first in the
// profile (the suite's XPORT, which hands the login on to POP3), and the digest is made again.
#include "applet_folder.h"
#include "profile_password.h"

namespace {

class SetDetailsTest : public AppletFolder {
 protected:
  void SetUp() override {
    AppletFolder::SetUp();
    if (HasFatalFailure()) return;
    profile_ = MakeUser("ann", "ANN", "pw");
  }
  BOOL Call(const char* login, const char* password, WORD skipCheck) {
    return setDetails_(login, password, skipCheck, "Ann Smith", "ann@example.org", "ann.pop", "mailpw",
                       "pop.example.org", 0);
  }
  std::string profile_;
};

TEST_F(SetDetailsTest, TheDetailsReachTheTransportAndItsReceptionModule) {
  EXPECT_TRUE(Call("ann", "pw", 0));
  EXPECT_EQ(Get(profile_, "Internet", "RealName"), "Ann Smith");
  EXPECT_EQ(Get(profile_, "Internet", "MailAddress"), "ann@example.org");
  EXPECT_EQ(Get(profile_, "POP3", "LoginName"), "ann.pop");
  EXPECT_EQ(Get(profile_, "POP3", "HostName"), "pop.example.org");
  EXPECT_TRUE(PasswordFits(profile_, "pw"));
}

TEST_F(SetDetailsTest, TheSkipFlagPassesAProfileWhoseDigestIsWrongAndSealsItWithTheGivenPassword) {
  Set(profile_, "Internet", "PollTime", "99");  // the digest no longer fits
  std::string before = ReadBytes(profile_);
  EXPECT_FALSE(Call("ann", "pw", 0));
  EXPECT_EQ(ReadBytes(profile_), before);
  EXPECT_TRUE(Call("ann", "other", 1));
  EXPECT_EQ(Get(profile_, "Internet", "RealName"), "Ann Smith");
  EXPECT_TRUE(PasswordFits(profile_, "other"));
}

TEST_F(SetDetailsTest, WhatTheTransportLibraryLacksDecidesTheResult) {
  struct Case {
    const char* library;
    BOOL result;
  };
  for (const Case& c : {Case{"TESTXP.DLL", TRUE}, Case{"MISSING.DLL", FALSE}, Case{"..\\TESTXP.DLL", FALSE}}) {
    Set(profile_, "Internet", "DLLName", c.library);
    profile::PasswordFailure failure;
    ASSERT_TRUE(profile::SetProfilePassword(profile_, "pw", failure));
    std::string before = ReadBytes(profile_);
    // Without the export nothing is handed on, and the digest stays as it was.
    EXPECT_EQ(Call("ann", "pw", 0), c.result) << c.library;
    EXPECT_EQ(ReadBytes(profile_), before) << c.library;
  }
  EXPECT_FALSE(Call("nobody", "pw", 1));
  DeleteFileA(profile_.c_str());
  EXPECT_FALSE(Call("ann", "pw", 1));
}

}  // namespace
