/*
 * File names are checked against the DOS 8.3 rules, alone and as components of a full path, and
 * extensions and base names are taken out of arbitrary names. The checks return a result code,
 * while the two extraction functions return whether they found something and write it through a
 * pointer. The last test covers the lookup of file error causes, including causes outside the
 * table.
 */
#include "dos_names.h"
#include "file_errors.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

TEST(DosNames, NameChecks) {
  // A dot must come within the first nine characters: "ABCDEFGHI.TXT" counts as a bad extension,
  // while the same nine letters without a dot are too long. Blanks around a name are trimmed
  // first, so a name of blanks alone is empty, but a blank inside is a bad character.
  struct Case {
    const char* name;
    unsigned flags;
    int result;
  } cases[] = {
      {"  README  ", kDosExtensionAllowed, kDosNameValid},
      {"README.TXT", kDosExtensionAllowed, kDosNameValid},
      {"ABCDEFGHI.TXT", kDosExtensionAllowed, kDosNameBadExtension},
      {"ABCDEFGHI", kDosExtensionAllowed, kDosNameTooLong},
      {".PROFILE", kDosExtensionAllowed, kDosNameBadExtension},
      {"A.B.C", kDosExtensionAllowed, kDosNameBadExtension},
      {"A.HTML", kDosExtensionAllowed, kDosNameBadExtension},
      {"A.TXT", 0, kDosNameNoExtensionAllowed},
      {"ABCDEFGHI", 0, kDosNameTooLong},
      {"CAF\xe9", 0, kDosNameBadCharacter},
      {"A B", 0, kDosNameBadCharacter},
      {"A*", 0, kDosNameBadCharacter},
      {"   ", 0, kDosNameEmpty},
  };
  for (const auto& c : cases) {
    // A copy is needed because ValidateDosName trims the string it is given in place.
    std::string name = c.name;
    EXPECT_EQ(ValidateDosName(name, c.flags), c.result) << c.name;
  }
  std::string trimmed = "  README  ";
  ValidateDosName(trimmed, kDosExtensionAllowed);
  EXPECT_EQ(trimmed, "README");
}

TEST(DosNames, FullPathChecksEveryComponent) {
  EXPECT_EQ(ValidateFullDosPath("C:\\MAIL\\USER\\RECV.PRF", kDosExtensionAllowed), kDosNameValid);
  EXPECT_EQ(ValidateFullDosPath("C:\\MAIL\\USER\\RECV.HTML", kDosExtensionAllowed), kDosNameBadExtension);
  // The directory has 11 characters, so the path fails although its last component is valid. A
  // bare root passes, and a path without a drive is refused.
  EXPECT_EQ(ValidateFullDosPath("C:\\TOOLONGNAME\\A.TXT", kDosExtensionAllowed), kDosNameTooLong);
  EXPECT_EQ(ValidateFullDosPath("C:\\", kDosExtensionAllowed), kDosNameValid);
  EXPECT_EQ(ValidateFullDosPath("relative\\A.TXT", kDosExtensionAllowed), kDosNameBadCharacter);
}

TEST(DosNames, ExtensionsFromMessagesAreSafe) {
  // The text after the last dot counts, so "ARCHIVE.TAR.Z" gives ".Z" with its dot. Four letters
  // are accepted here, unlike in ValidateDosName, but ".TXT" is reported as none.
  struct Case {
    const char* name;
    const char* extension;  // null: none
  } cases[] = {
      {"REPORT.HTML", ".HTML"}, {"A.TXT", nullptr},        {"ARCHIVE.TAR.Z", ".Z"},
      {"x.\\..\\", nullptr},    {"evil.a/b", nullptr},     {"name.ex e", nullptr},
      {"name.", nullptr},       {"name.TOOLONG", nullptr}, {"noext", nullptr},
  };
  for (const auto& c : cases) {
    std::string extension;
    bool found = GetFileExtension(c.name, &extension);
    EXPECT_EQ(found, c.extension != nullptr) << c.name;
    if (found) {
      EXPECT_EQ(extension, c.extension) << c.name;
    }
  }
}

TEST(DosNames, BaseNameKeepsOnlyNameCharacters) {
  std::string base;
  // The name ends at its first dot, so nothing is left here and the call fails. In the next name
  // the colons, backslashes and blank are dropped and the rest is cut to eight characters.
  EXPECT_FALSE(GetBaseName8("..\\..\\WINDOWS\\evil.exe", &base));
  EXPECT_TRUE(GetBaseName8("C:\\dir\\my file:name.txt", &base));
  EXPECT_EQ(base, "Cdirmyfi");
  EXPECT_TRUE(GetBaseName8("short.txt", &base));
  EXPECT_EQ(base, "short");
}

TEST(FileErrors, TableAndCausesOutsideIt) {
  EXPECT_STREQ(FileErrorText(2), "File not found");
  EXPECT_EQ(FileErrorScode(2), 0x8004010Fu);
  EXPECT_STREQ(FileErrorText(14), "End of file");
  EXPECT_EQ(FileErrorScode(0), 0u);
  // -1 and 15 lie just outside the table, which runs from 0 to 14. Such causes get the generic
  // entry instead of an index out of bounds.
  for (int cause : {-1, 15, 1000}) {
    EXPECT_STREQ(FileErrorText(cause), "Generic");
    EXPECT_EQ(FileErrorScode(cause), 0x80040100u);
  }
}

}  // namespace

}  // namespace mime
