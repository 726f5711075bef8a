/*
 * Pins down the naming rules with tables of inputs and results, mostly at their edges: empty
 * parts, cut-off lengths, characters outside ASCII and names close to those of devices.
 */
#include "dos_names.h"

#include <gtest/gtest.h>

// A leading blank ends the base at once, so " Read Me.txt" keeps only ".txt". In "a/b\c.d" the
// separators end the base too, so a Mac name can't lead into another directory.
TEST(DosNames, MacNameToDosName) {
  struct {
    const char* mac;
    const char* dos;
  } cases[] = {
      {"Read Me.txt", "Read.txt"},
      {"Report", "Report"},
      {" Read Me.txt", ".txt"},
      {"LongFileName.text", "LongFile.tex"},
      {"ABCDEFGHIJ.txt", "ABCDEFGH.txt"},
      {"archive.tar.gz", "archive.gz"},
      {"Notes.t-t", "Notes.t"},
      {"R\xe9sum\xe9.doc", "R.doc"},
      {"My_File", "My"},
      {"name.", "name."},
      {"", ""},
      {" Report", ""},
      {"a/b\\c.d", "a.d"},
  };
  for (const auto& c : cases) EXPECT_EQ(dos_name(c.mac), c.dos) << '"' << c.mac << '"';
  EXPECT_EQ(dos_name("Read Me.txt", "RSR"), "Read.RSR");
  EXPECT_EQ(dos_name("LongFileName", "RSR"), "LongFile.RSR");
}

TEST(DosNames, FileNamePartAndResourceForkPath) {
  EXPECT_EQ(file_name_part("C:\\DIR\\FILE.HQX"), "FILE.HQX");
  EXPECT_EQ(file_name_part("A:FILE.HQX"), "FILE.HQX");
  EXPECT_EQ(file_name_part("FILE.HQX"), "FILE.HQX");
  EXPECT_EQ(file_name_part("DIR\\"), "");
#ifdef _WIN32
  // On Windows '/' does not count as a separator here, so the whole string is the name.
  EXPECT_EQ(file_name_part("dir/file.hqx"), "dir/file.hqx");
#else
  EXPECT_EQ(file_name_part("dir/file.hqx"), "file.hqx");
  EXPECT_EQ(file_name_part("a\\b/c"), "c");
#endif
  // The drive prefix has to survive, or the resource fork would land on another drive than the
  // input.
  EXPECT_EQ(resource_fork_path("A:FILE.HQX", "Read Me.txt"), "A:Read.RSR");
  EXPECT_EQ(resource_fork_path("C:\\IN\\X.HQX", "Report"), "C:\\IN\\Report.RSR");
  EXPECT_EQ(resource_fork_path("X.HQX", "Report"), "Report.RSR");
}

TEST(DosNames, DeviceNames) {
  for (const char* device : {"CON", "con", "Con.txt", "PRN", "AUX.dat", "nul", "NUL.RSR", "COM1", "com9.x", "LPT1",
                             "lpt9.doc", "CON .txt", "C:\\DIR\\NUL", "A:aux"})
    EXPECT_TRUE(names_device(device)) << device;
  // Near misses: COM0 and COM10 fall outside the single digit 1 to 9, "CON\file" has the name
  // "file", and ".con" has an empty base.
  for (const char* file : {"COM0", "COM10", "LPT", "CONSOLE", "con2", "xcon", "CON\\file", "", ".con"})
    EXPECT_FALSE(names_device(file)) << file;
}
