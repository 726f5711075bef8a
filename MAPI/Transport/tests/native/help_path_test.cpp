/*
 * Checks that CORVAN.HLP replaces the library's file name and that a missing folder becomes ".\".
 */
#include "help_path.h"

#include <gtest/gtest.h>

TEST(HelpPath, TheHelpFileStandsBesideTheLibrary) {
  EXPECT_EQ(HelpFileBeside("C:\\MAIL\\XPORT.HLP"), "C:\\MAIL\\CORVAN.HLP");
  EXPECT_EQ(HelpFileBeside("C:XPORT.HLP"), "C:CORVAN.HLP");
  EXPECT_EQ(HelpFileBeside("XPORT.HLP"), ".\\CORVAN.HLP");
  EXPECT_EQ(HelpFileBeside(""), ".\\CORVAN.HLP");
}
