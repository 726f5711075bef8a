// Names of attachments from received mail: what a temporary file may be called, what is run as a program,
// and which paths lie in the folder the engine writes its part files to.
#include <gtest/gtest.h>

#include "attachment_names.h"

namespace {

// The dot counts among the four characters, so ".HTML" shows as ".HTM". A null extension drops the
// brackets too.
TEST(AttachmentNames, EntriesShowTheirNumberAndAtMostFourCharactersOfTheExtension) {
  EXPECT_EQ(AttachmentEntryText(0, ".TXT"), "Attach 0 (.TXT)");
  EXPECT_EQ(AttachmentEntryText(2, ".HTML"), "Attach 2 (.HTM)");
  EXPECT_EQ(AttachmentEntryText(1, nullptr), "Attach 1");
}

// Leading dots shrink to one and a missing dot is added. The extension then ends at the first
// unfit character or after three: ".T\X" gives ".T", while ". exe" has nothing before its blank
// and gives an empty text.
TEST(AttachmentNames, ExtensionsFromAMessageAreReducedToAShortName) {
  struct Case {
    const char* given;
    const char* reduced;
  } cases[] = {
      {".TXT", ".TXT"},  {"txt", ".txt"},  {".HTML", ".HTM"},  {"..\\..\\EXE", ""}, {".T\\X", ".T"},
      {".\\..\\x", ""},  {"", ""},         {".", ""},          {".a:b", ".a"},      {". exe", ""},
      {".E\x01X", ".E"}, {".$~_", ".$~_"}, {".\xE9t\xE9", ""}, {"../etc", ""},      {"...BAT", ".BAT"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReducedExtension(c.given), c.reduced) << c.given;
}

TEST(AttachmentNames, EveryTypeWindowsRunsIsAProgram) {
  struct Case {
    const char* path;
    bool program;
  } cases[] = {
      {"C:\\t\\a.EXE", true},  {"C:\\t\\a.exe", true},     {"C:\\t\\a.bat", true},      {"C:\\t\\a.CMD", true},
      {"C:\\t\\a.scr", true},  {"C:\\t\\a.pif", true},     {"C:\\t\\a.lnk", true},      {"C:\\t\\a.vbs", true},
      {"C:\\t\\a.js", true},   {"C:\\t\\a.wsf", true},     {"C:\\t\\a.hta", true},      {"C:\\t\\a.msi", true},
      {"C:\\t\\a.cpl", true},  {"C:\\t\\a.exe.", true},    {"C:\\t\\a.exe . ", true},  // Windows drops the dots
      {"C:\\t\\a.TXT", false}, {"C:\\t\\a.txt.exe", true}, {"C:\\t\\a.exe.txt", false}, {"C:\\t\\a", false},
      {"C:\\t.exe\\a", false}, {"C:\\t\\a.cvx", true},  // from PATHEXT
  };
  // The list passed here adds .CVX despite the blanks around it, and types it does not name, such
  // as .js, still count as programs. Only the last extension of the last path part decides, so
  // "a.exe.txt" and "t.exe\a" are none.
  for (const Case& c : cases)
    EXPECT_EQ(IsProgramExtension(PathExtension(c.path), ".COM;.EXE; .CVX ;"), c.program) << c.path;
  // Empty list entries must not match an empty extension, or each file without one would count as
  // a program.
  EXPECT_FALSE(IsProgramExtension("", ".COM;;"));
  EXPECT_FALSE(IsProgramExtension(".", ".;"));
}

// "TempX" begins with the folder's text, so a bare prefix comparison would not do. A stream name,
// a device name and ".." are refused even right below the folder.
TEST(AttachmentNames, OnlyFilesDirectlyInTheFolderAreInside) {
  const char* folder = "C:\\users\\anne\\Temp";
  struct Case {
    const char* path;
    bool inside;
  } cases[] = {
      {"C:\\users\\anne\\Temp\\Q-LN0001.TXT", true},
      {"c:\\USERS\\anne\\temp\\Q-LN0001", true},
      {"C:\\users\\anne\\Temp\\sub\\a.txt", false},
      {"C:\\users\\anne\\Temp", false},
      {"C:\\users\\anne\\Temp\\", false},
      {"C:\\users\\anne\\TempX\\a.txt", false},
      {"C:\\users\\anne\\Temp\\a.txt:stream", false},
      {"C:\\users\\anne\\Temp\\CON.TXT", false},
      {"C:\\users\\anne\\Temp\\..", false},
      {"C:\\windows\\system32\\cmd.exe", false},
      {"\\\\host\\share\\a.txt", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDirectlyInside(c.path, folder), c.inside) << c.path;
  // A folder may be given with its closing backslash; an empty folder holds nothing.
  EXPECT_TRUE(IsDirectlyInside("C:\\dos\\Q-LN0001.TXT", "C:\\dos\\"));
  EXPECT_FALSE(IsDirectlyInside("C:\\a.txt", ""));
}

TEST(AttachmentNames, TheSaveFilterOffersTheExtensionAndAllFiles) {
  EXPECT_EQ(AttachmentSaveFilter(".TXT"), "*.TXT | *.TXT | All Files | *.* ||");
}

}  // namespace
