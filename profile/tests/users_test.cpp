// The users and profile files under the applet's code: where the users file is, the lock of its
// updates, the skeleton copy, and the digest in a profile file.
#include <thread>

#include "applet_folder.h"
#include "profile_copy.h"
#include "profile_password.h"
#include "users_file.h"
#include "users_lock.h"

namespace {

using UsersTest = AppletFolder;

TEST_F(UsersTest, TheUsersFileOfTheProgramDirectoryComesBeforeTheWindowsOne) {
  profile::UsersFile found("");
  ASSERT_TRUE(profile::UsersFile::Locate(Path(), profile::UserNames(), found));
  EXPECT_EQ(found.path(), UsersFile());
  ASSERT_TRUE(DeleteFileA(UsersFile().c_str()));
  ASSERT_TRUE(profile::UsersFile::Locate(Path(), profile::UserNames(), found));
  char windows[MAX_PATH];
  GetWindowsDirectoryA(windows, sizeof windows);
  EXPECT_EQ(found.path(), std::string(windows) + "\\CORVAN.INI");
}

TEST_F(UsersTest, AnUpdateWaitsForTheLockOfAnother) {
  profile::UsersFile users(UsersFile());
  profile::UsersFileLock held;
  ASSERT_TRUE(held.Acquire(UsersFile(), 0));
  EXPECT_EQ(profile::UsersFileLock::LockFileOf(UsersFile()), Path("CORVAN.LCK"));
  profile::UsersFileLock other;
  EXPECT_FALSE(other.Acquire(UsersFile(), 100));
  std::thread releasing([&held] {
    Sleep(300);
    held.Release();
  });
  EXPECT_TRUE(users.Register("ann", "C:\\ANN"));
  releasing.join();
  EXPECT_EQ(Get(UsersFile(), "Users", "ann"), "C:\\ANN");
}

TEST_F(UsersTest, TheSkeletonIsCopiedByteForByte) {
  std::string bytes;
  for (int i = 0; i < 2500; ++i) bytes += static_cast<char>(i * 7 % 256);  // CR, LF, NUL and ^Z among them
  WriteBytes(Skeleton(), bytes);
  EXPECT_EQ(profile::CopyProfileBytes({Skeleton(), "skeleton user profile"}, {Path("user.prf"), "new user profile"}),
            "");
  EXPECT_EQ(ReadBytes(Path("user.prf")), bytes);
  EXPECT_EQ(profile::CopyProfileBytes({Path("NONE.PRF"), "skeleton user profile"}, {Path("x.prf"), "new user profile"}),
            "Unable to open skeleton user profile\n\"" + Path("NONE.PRF") + "\".");
  EXPECT_EQ(profile::CopyProfileBytes({Skeleton(), "skeleton user profile"}, {Path("NO\\x.prf"), "new user profile"}),
            "Unable to open new user profile\n\"" + Path("NO\\x.prf") + "\".");
}

TEST_F(UsersTest, TheDigestIsWrittenInOneStepAndACheckChangesNothing) {
  std::string profile = Path("user.prf");
  WriteBytes(profile, "[MessageStores]\r\nDefault=LocalStore\r\n");
  profile::PasswordFailure failure;
  EXPECT_FALSE(profile::CheckProfilePassword(profile, "", failure));  // no digest: never passes
  EXPECT_EQ(failure.text, "");
  ASSERT_TRUE(profile::SetProfilePassword(profile, "pw", failure)) << failure.text;
  std::string sealed = ReadBytes(profile);
  EXPECT_TRUE(profile::CheckProfilePassword(profile, "pw", failure));
  EXPECT_FALSE(profile::CheckProfilePassword(profile, "px", failure));
  EXPECT_EQ(ReadBytes(profile), sealed);

  // One byte changed anywhere else, as an editor would, and the right password fails.
  std::string edited = sealed;
  edited[edited.find("LocalStore") + 1] = 'O';
  WriteBytes(profile, edited);
  EXPECT_FALSE(profile::CheckProfilePassword(profile, "pw", failure));
  ASSERT_TRUE(profile::SetProfilePassword(profile, "pw", failure));
  std::string again = ReadBytes(profile);
  EXPECT_EQ(again.size(), sealed.size());

  ASSERT_TRUE(SetFileAttributesA(profile.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(profile::CheckProfilePassword(profile, "pw", failure));
  EXPECT_EQ(failure.text.find("Unable to access profile \"" + profile + "\", "), 0u) << failure.text;
  EXPECT_EQ(failure.caption, "Warning");
  EXPECT_FALSE(profile::SetProfilePassword(profile, "new", failure));
  EXPECT_EQ(failure.text, "Accessing profile \"" + profile + "\"\n(Access denied)");
  SetFileAttributesA(profile.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadBytes(profile), again);
  EXPECT_TRUE(profile::CheckProfilePassword(profile, "pw", failure));
}

}  // namespace
