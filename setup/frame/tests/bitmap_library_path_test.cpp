#include "bitmap_library_path.h"

#include <gtest/gtest.h>

namespace {

TEST(BitmapLibraryPath, ANameIsAFileInTheProgramsFolder) {
  struct Case {
    const char* name;
    const char* path;
  };
  for (const Case c : {Case{"ART.DLL", "C:\\SETUP\\ART.DLL"}, Case{"BITMAPS\\ART.DLL", "C:\\SETUP\\BITMAPS\\ART.DLL"},
                       Case{"\\ART.DLL", "C:\\SETUP\\ART.DLL"}, Case{"D:ART.DLL", "C:\\SETUP\\D:ART.DLL"}}) {
    EXPECT_EQ(frame::BitmapLibraryPath("C:\\SETUP", c.name), c.path) << c.name;
  }
}

TEST(BitmapLibraryPath, AFullPathStaysAsItIs) {
  for (const char* name : {"D:\\ART\\ART.DLL", "d:/art/art.dll", "\\\\server\\share\\ART.DLL"})
    EXPECT_EQ(frame::BitmapLibraryPath("C:\\SETUP", name), name);
}

TEST(BitmapLibraryPath, TheProgramsFolderIsItsPathWithoutTheFileName) {
  EXPECT_EQ(frame::FolderOf("C:\\SETUP\\SETUP.EXE"), "C:\\SETUP");
  EXPECT_EQ(frame::FolderOf("C:\\SETUP.EXE"), "C:");
  EXPECT_EQ(frame::FolderOf("SETUP.EXE"), "");
}

}  // namespace
