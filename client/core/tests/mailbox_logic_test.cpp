// The mailbox's plain logic: the character mapping's tables, the folder tree's rows and paths, and the
// message list's lines and titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset_mapping.h"
#include "folder_rows.h"
#include "message_lines.h"

namespace {

// A mapping file that changes nothing: each of its 128 entries holds its own index. The tests
// below alter single entries of it.
std::vector<unsigned char> IdentityFile() {
  std::vector<unsigned char> file(128);
  for (int i = 0; i < 128; ++i) file[i] = static_cast<unsigned char>(i);
  return file;
}

TEST(CharsetMapping, TablesOverTheMappingFileCases) {
  std::vector<unsigned char> identity = IdentityFile();
  std::vector<unsigned char> german = identity;
  // The index is the character as received, the value its local code: '[' comes in as 0xC4, and
  // 0xC4 goes out as '['.
  german[0x5B] = 0xC4;
  std::vector<unsigned char> atZero = identity;
  atZero['A'] = 0;     // a character the file maps to 0
  atZero['B'] = 0x80;  // a local code of 128 maps back
  // A byte above 127 first loses its high bit and is then looked up: 0xDB becomes 0x5B, which the
  // german file turns into 0xC4. In reverse, a byte that no entry names only loses its high bit. A
  // result of 0 would end the text, so '?' takes its place.
  struct Case {
    const char* what;
    std::vector<unsigned char> file;
    unsigned char in;
    unsigned char forward, reverse;
  } cases[] = {
      {"identity: plain ASCII passes", identity, 'a', 'a', 'a'},
      {"identity: a high byte loses its high bit", identity, 0xE9, 0x69, 0x69},
      {"identity: 128 would end the text", identity, 0x80, '?', '?'},
      {"'[' received as 0xC4", german, '[', 0xC4, '['},
      {"0xC4 sent as '['", german, 0xC4, 'D', '['},
      {"0xDB, named by no file byte, sent as 0x5B", german, 0xDB, 0xC4, 0x5B},
      {"a character mapped to 0 comes as '?'", atZero, 'A', '?', 'A'},
      {"the local code 128 maps back", atZero, 0x80, '?', 'B'},
  };
  for (const Case& c : cases) {
    CharsetTables tables;
    // The assertion ends the test here on failure, so the tables are not compared unfilled.
    ASSERT_TRUE(BuildCharsetTables(c.file.data(), c.file.size(), tables)) << c.what;
    EXPECT_EQ(tables.forward[c.in], c.forward) << c.what;
    EXPECT_EQ(tables.reverse[c.in], c.reverse) << c.what;
  }
}

TEST(CharsetMapping, ShortFilesAreRefusedAndLongOnesUseTheirFirst128Bytes) {
  std::vector<unsigned char> file = IdentityFile();
  CharsetTables tables;
  EXPECT_FALSE(BuildCharsetTables(file.data(), 127, tables));
  EXPECT_FALSE(BuildCharsetTables(nullptr, 0, tables));
  // The 129th byte must have no effect.
  file.push_back('Z');
  file[0x5B] = 0xC4;
  ASSERT_TRUE(BuildCharsetTables(file.data(), file.size(), tables));
  char text[] = "a[b\xC4";  // received: '[' becomes 0xC4, and 0xC4 loses its high bit ('D')
  MapTerminated(tables.forward, text);
  // The literal is split because "\xC4bD" would be read as one long hexadecimal escape.
  EXPECT_EQ(std::string(text), std::string("a\xC4") + "bD");
  // The round trip is not lossless: the 0xC4 that arrived as the last byte became 'D' and stays
  // 'D'.
  MapBytes(tables.reverse, text, 4);  // sent: 0xC4 becomes '[' again
  EXPECT_STREQ(text, "a[bD");
}

TEST(FolderRows, RowTextsAndNames) {
  struct Case {
    const char* displayName;
    const char* name;
  } cases[] = {
      {"IN-TRAY", "IN-TRAY"},   {"Old mail", "mail"}, {"A\\B\\C", "C"},
      {" leading", " leading"}, {"trailing ", ""},    {"", ""},
      {"\\Root", "\\Root"},     {"a b\\c d", "d"},
  };
  // The name starts after the last blank or backslash, but one in first position does not count,
  // so " leading" stays whole. A separator at the end leaves an empty name.
  for (const Case& c : cases) EXPECT_EQ(FolderRowName(c.displayName), c.name) << c.displayName;
  // One place of the buffer is kept for the terminator.
  EXPECT_EQ(FolderRowName(std::string(300, 'n')).size(), kFolderNameBuffer - 1);

  // A row is one depth digit, eight hexadecimal digits for the handle, and the name. Eight zeros
  // mark a closed folder.
  EXPECT_EQ(FolderRowText(1, 0, "IN-TRAY"), "100000000IN-TRAY");
  EXPECT_EQ(ClosedFolderRowPrefix(1, "IN-TRAY"), "100000000IN-TRAY");
  // A 64-bit handle keeps its 32 significant bits.
  std::string open = FolderRowText(2, static_cast<uintptr_t>(0xFFFFFFFF80A1B2C3ull), "Work");
  EXPECT_EQ(open, "280a1b2c3Work");
  FolderRow row = ParseFolderRow(open);
  EXPECT_EQ(row.depth, 2);
  EXPECT_TRUE(row.open);
  EXPECT_EQ(row.marker, "80a1b2c3");
  EXPECT_EQ(row.name, "Work");
  EXPECT_FALSE(ParseFolderRow("000000000").open);
  EXPECT_EQ(ParseFolderRow("000000000").name, "");
}

TEST(FolderRows, PathsWalkUpToTheRoot) {
  // Depth and order alone define the tree. From "Beta" (depth 2) the way up passes "Notes" and
  // "Alpha" and takes "Projects", the nearest row above of depth 1. The root adds nothing to a
  // path, and an index past the last row gives an empty one.
  std::vector<std::string> rows = {FolderRowText(0, 0, ""),         FolderRowText(1, 0, "IN-TRAY"),
                                   FolderRowText(1, 0, "Projects"), FolderRowText(2, 0, "Alpha"),
                                   FolderRowText(3, 0, "Notes"),    FolderRowText(2, 0, "Beta"),
                                   FolderRowText(1, 0, "SENT")};
  struct Case {
    size_t row;
    const char* path;
  } cases[] = {{0, ""},
               {1, "\\IN-TRAY"},
               {3, "\\Projects\\Alpha"},
               {4, "\\Projects\\Alpha\\Notes"},
               {5, "\\Projects\\Beta"},
               {6, "\\SENT"},
               {7, ""}};
  for (const Case& c : cases) EXPECT_EQ(FolderPath(rows, c.row), c.path) << c.row;
}

TEST(MessageLines, IconsTextsAndTitles) {
  // A message of one's own has icon 3540 whatever its priority and read state; otherwise the read
  // icon is the unread one plus 2.
  struct Icon {
    bool read;
    long priority;
    bool fromMe;
    int id;
  } icons[] = {{false, -1, false, 3532}, {false, 0, false, 3510}, {false, 1, false, 3536}, {true, -1, false, 3534},
               {true, 0, false, 3512},   {true, 1, false, 3538},  {false, 1, true, 3540},  {true, -1, true, 3540}};
  for (const Icon& i : icons) EXPECT_EQ(MessageIconId(i.read, i.priority, i.fromMe), i.id) << i.id;

  std::string line = MessageLineText("A very long sender name", "Hello", "29/12/26 10:00");
  // The columns are 18, 38 and 19 wide. A sender keeps at most 15 characters, so three blanks part
  // it from the subject.
  EXPECT_EQ(line.size(), 75u);
  EXPECT_EQ(line.substr(0, 18), "A very long sen   ");
  EXPECT_EQ(line.substr(18, 5), "Hello");
  EXPECT_EQ(line.substr(56), "29/12/26 10:00     ");
  EXPECT_EQ(MessageHeaderText("Name:", "Subject:", "Date:"),
            std::string("   Name:") + std::string(13, ' ') + "Subject:                              Date: ");

  // The title must end in the placeholder, which the first count replaces; later counts replace
  // the one before.
  std::string title = std::string("Store : \\IN-TRAY") + kListTitlePlaceholder;
  EXPECT_EQ(MessageListTitle(title, 0, "Messages"), "Store : \\IN-TRAY -   0 Messages");
  std::string seven = MessageListTitle(title, 7, "Messages");
  EXPECT_EQ(seven, "Store : \\IN-TRAY -   7 Messages");
  EXPECT_EQ(MessageListTitle(seven, 123, "Messages"), "Store : \\IN-TRAY - 123 Messages");
  // The dash, blanks and number together fill six characters, as in " -   7". Larger numbers eat
  // into the blanks and then the dash, so the tail keeps its length and the next update can
  // replace it exactly.
  struct Large {
    long count;
    const char* title;
  } large[] = {{1000, "Store : \\IN-TRAY- 1000 Messages"},
               {50000, "Store : \\IN-TRAY 50000 Messages"},
               {123456, "Store : \\IN-TRAY123456 Messages"}};
  for (const Large& l : large) {
    std::string once = MessageListTitle(title, l.count, "Messages");
    EXPECT_EQ(once, l.title);
    EXPECT_EQ(MessageListTitle(once, l.count, "Messages"), once);  // updates do not grow the title
  }
}

}  // namespace
