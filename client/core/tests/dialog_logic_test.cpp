/*
 * Checks the plain logic behind the dialogs: file name and address verdicts, folder texts and
 * lookup, display names, the recipient separator and the default width. Where a function has many
 * cases, a table drives it, so a new rule is best covered by a new row. The calls on the one
 * FolderNamePaths object build on each other and must keep their order.
 */
#include <gtest/gtest.h>

#include "address_check.h"
#include "file_name_check.h"
#include "folder_names.h"
#include "typed_text.h"

namespace {

TEST(FileNameCheck, NamesWithAndWithoutExtension) {
  struct Case {
    const char* text;
    bool extension;
    unsigned textId;
    int number;
  };
  // The number tells apart cases that share a text: a nine-character name gives 53 where an
  // extension is allowed and 55 where it is not. Once a dot is present, an overlong base name is
  // reported as a bad extension (52), not as a long name.
  const Case cases[] = {
      {"LETTER.TXT", true, 0, 0},
      {"A.B", true, 0, 0},
      {"ABCDEFGH.XYZ", true, 0, 0},
      {"  WORK.SIG  ", true, 0, 0},
      {"", true, kNoNameGiven, 51},
      {"   ", false, kNoNameGiven, 51},
      {".TXT", true, kInvalidExtension, 52},
      {"ABCDEFGHI.TXT", true, kInvalidExtension, 52},
      {"A.TXTX", true, kInvalidExtension, 52},
      {"A.B.C", true, kInvalidExtension, 52},
      {"A.", true, kInvalidExtension, 52},
      {"ABCDEFGHI", true, kNameTooLong, 53},
      {"A.B", false, kNoExtensionAllowed, 54},
      {"ABCDEFGHI", false, kNameTooLong, 55},
      {"A*B", true, kInvalidCharacterInName, 56},
      {"A B", false, kInvalidCharacterInName, 56},
      {"CAF\xC9", false, kInvalidCharacterInName, 56},
      {"A\tB", false, kInvalidCharacterInName, 56},
  };
  for (const Case& c : cases) {
    // CheckFileName trims the text it is given in place, so each case works on its own copy.
    std::string text = c.text;
    FileNameVerdict verdict = CheckFileName(text, c.extension);
    EXPECT_EQ(verdict.textId, c.textId) << '"' << c.text << '"';
    EXPECT_EQ(verdict.number, c.number) << '"' << c.text << '"';
  }
  std::string padded = "  WORK.SIG ";
  CheckFileName(padded, true);
  EXPECT_EQ(padded, "WORK.SIG");
}

// Only the last path part up to its dot counts, whatever its case: "C:\CON\WORK.SIG" names no
// device, "C:AUX" does. The port digit runs from 1 to 9, so COM0 and LPT10 are ordinary names.
TEST(FileNameCheck, DosDeviceNames) {
  for (const char* path : {"CON", "con.sig", "C:\\mail\\NUL.SIG", "lpt1.frm", "COM9", "CLOCK$", "C:AUX"})
    EXPECT_TRUE(NamesDosDevice(path)) << path;
  for (const char* path : {"CONSOLE.SIG", "COM0", "LPT10", "C:\\CON\\WORK.SIG", "NULL", "PRN1"})
    EXPECT_FALSE(NamesDosDevice(path)) << path;
}

TEST(FolderNames, DisplayTextsPathsAndWholeNameMatch) {
  EXPECT_EQ(FolderDisplayText("SENT"), "SENT");
  EXPECT_EQ(FolderDisplayText("A B"), "  B");  // a blank per blank, then the last level
  // The leading blanks number one more than the separators: two separators here give three.
  EXPECT_EQ(FolderDisplayText("MAIL OLD 1995"), "   1995");
  EXPECT_EQ(FolderPathText("MAIL OLD"), "\\MAIL\\OLD");

  // The object remembers the names above the level being added. Adding "NEW" at level 2 after
  // "1995" at level 3 keeps MAIL and drops both OLD and 1995.
  FolderNamePaths paths;
  EXPECT_EQ(paths.Add(0, ""), "");
  EXPECT_EQ(paths.Add(1, "MAIL"), "MAIL");
  EXPECT_EQ(paths.Add(2, "OLD"), "MAIL OLD");
  EXPECT_EQ(paths.Add(3, "1995"), "MAIL OLD 1995");
  EXPECT_EQ(paths.Add(2, "NEW"), "MAIL NEW");
  EXPECT_EQ(paths.Add(1, "SENT"), "SENT");

  std::vector<std::string> shown = {"IN-TRAY", "SENTOLD", "sent", "  OLD"};
  EXPECT_EQ(FindFolderByName(shown, "SENT"), 2);  // never the longer SENTOLD
  EXPECT_EQ(FindFolderByName(shown, "SENTO"), -1);
  // The indentation of a shown row is part of its name, so "OLD" does not find "  OLD".
  EXPECT_EQ(FindFolderByName(shown, "OLD"), -1);
  EXPECT_EQ(FindFolderByName({}, "SENT"), -1);
}

TEST(AddressCheck, VerdictsInOrder) {
  using K = AddressVerdict::Kind;
  struct Case {
    const char* address;
    K kind;
    const char* textPart;
  };
  // A missing '@' is reported before a missing '.', as "anne" lacks both and only the '@' is
  // named. Missing characters lead to a question the user may override; an empty address, a bad
  // pair, a bad last character or a control character is refused.
  const Case cases[] = {
      {"anne@example.com", K::kAccept, ""},
      {".anne@example.com", K::kAccept, ""},  // the first character has none before it
      {"", K::kRefuse, "Invalid Email Address : Empty\n\nPlease enter a valid email address\nE.g. "},
      {"anne", K::kAsk, "Warning, address invalid : No '@' character\nExample of valid address : "},
      {"anne.example", K::kAsk, "No '@' character"},
      {"anne@example", K::kAsk, "Warning, address invalid : No '.' character\n"},
      {"anne@@example.com", K::kRefuse, "'@' character shouldn't come immediately before '@' character"},
      {"anne..b@example.com", K::kRefuse, "'.' character shouldn't come immediately before '.' character"},
      {"anne@.example.com", K::kRefuse, "'@' character shouldn't come immediately before '.' character"},
      {"anne@example.com:", K::kRefuse, "Email address shouldn't finish with ':' character"},
      {"anne@example.com.", K::kRefuse, "Email address shouldn't finish with '.' character"},
      {"anne@example.com\r\nBcc: x@y.z", K::kRefuse, "control character"},
      {"anne\t@example.com", K::kRefuse, "control character"},
      {"an\x7F@example.com", K::kRefuse, "control character"},
  };
  for (const Case& c : cases) {
    AddressVerdict verdict = CheckEmailAddress(c.address);
    EXPECT_EQ(verdict.kind, c.kind) << c.address;
    // An empty textPart is found in any text, so the accepted cases check the kind alone.
    EXPECT_NE(verdict.text.find(c.textPart), std::string::npos) << c.address << ": " << verdict.text;
  }
  // The table looks for parts only; this compares one whole message, with its line breaks and
  // closing question.
  EXPECT_EQ(CheckEmailAddress("anne").text, std::string("Warning, address invalid : No '@' character\n") +
                                                "Example of valid address : " + kExampleAddress + "\n" +
                                                "Do you wish to re-enter your address ?");
}

TEST(AddressCheck, DisplayNamesAreNormalisedAndControlBytesFound) {
  EXPECT_EQ(NormaliseDisplayName("  Anne   Smith "), "Anne Smith");
  EXPECT_EQ(NormaliseDisplayName("\tAnne\t \tB  C\t"), "Anne B C");
  EXPECT_EQ(NormaliseDisplayName(" \t "), "");
  // The second argument lets tabs pass, but not CR or LF. Bytes above 0x7F, such as 0xE9, are no
  // control bytes.
  EXPECT_TRUE(HoldsControlByte("Anne\r\nSmith", true));
  EXPECT_FALSE(HoldsControlByte("Anne\tSmith", true));
  EXPECT_TRUE(HoldsControlByte("Anne\tSmith", false));
  EXPECT_FALSE(HoldsControlByte("Ren\xE9", false));
}

TEST(TypedText, CommaBecomesTheSeparatorAtTheCaretOrOverTheSelection) {
  struct Case {
    const char* text;
    size_t start, end;
    const char* result;
    size_t caret;
  };
  // The caret ends right behind the new separator: replacing 5 to 8 in "anne bob carl" leaves it
  // at 6. A start beyond the end of the selection is swapped with it, and positions past the text
  // are cut to its length, so 9 in "ab" acts as 2.
  const Case cases[] = {
      {"anne", 4, 4, "anne;", 5},                 // at the end: appended
      {"anne bob", 4, 4, "anne; bob", 5},         // elsewhere: inserted at the caret
      {"anne bob carl", 5, 8, "anne ; carl", 6},  // over a selected middle word
      {"anne", 4, 0, ";", 1},                     // a selection made backwards
      {"", 0, 0, ";", 1},
      {"ab", 9, 9, "ab;", 3},  // a caret past the end is at the end
  };
  for (const Case& c : cases) {
    TypedSeparator typed = TypeRecipientSeparator(c.text, c.start, c.end);
    EXPECT_EQ(typed.text, c.result) << c.text;
    EXPECT_EQ(typed.caret, c.caret) << c.text;
  }
}

TEST(TypedText, DefaultWidth) {
  struct Case {
    const char* text;
    WidthVerdict verdict;
  };
  // Widths 25 to 70 pass and larger ones ask first. An empty text counts as too small, not as a
  // non-number, while a sign or a leading blank makes it one.
  const Case cases[] = {{"25", WidthVerdict::kFine},       {"70", WidthVerdict::kFine},
                        {"71", WidthVerdict::kAskWide},    {"999", WidthVerdict::kAskWide},
                        {"24", WidthVerdict::kTooSmall},   {"", WidthVerdict::kTooSmall},
                        {"0", WidthVerdict::kTooSmall},    {"7a", WidthVerdict::kNotANumber},
                        {"-5", WidthVerdict::kNotANumber}, {" 50", WidthVerdict::kNotANumber}};
  for (const Case& c : cases) EXPECT_EQ(CheckDefaultWidth(c.text), c.verdict) << '"' << c.text << '"';
}

}  // namespace
