// The names the applet makes: a users value with or without its trailing backslash, a root directory, a
// module path without any directory.
#include <gtest/gtest.h>

#include "profile_paths.h"

namespace {

TEST(ProfilePaths, ANameJoinsItsDirectoryWithOneBackslash) {
  struct Case {
    const char* directory;
    const char* path;
  };
  for (const Case& c :
       {Case{"C:\\MAIL\\ANN", "C:\\MAIL\\ANN\\user.prf"}, Case{"C:\\MAIL\\ANN\\", "C:\\MAIL\\ANN\\user.prf"},
        Case{"D:\\", "D:\\user.prf"}, Case{"\\", "\\user.prf"}, Case{"", "user.prf"}})
    EXPECT_EQ(profile::PathInDirectory(c.directory, "user.prf"), c.path) << c.directory;
}

TEST(ProfilePaths, AModuleDirectoryStopsBeforeTheLastBackslash) {
  EXPECT_EQ(profile::DirectoryOfModule("C:\\CORVAN\\PROFCPL.CPL"), "C:\\CORVAN");
  EXPECT_EQ(profile::DirectoryOfModule("C:\\PROFCPL.CPL"), "C:");
  EXPECT_EQ(profile::DirectoryOfModule("PROFCPL.CPL"), ".");
  EXPECT_EQ(profile::ListKey("AddressBook", 3), "AddressBook3");
}

}  // namespace
