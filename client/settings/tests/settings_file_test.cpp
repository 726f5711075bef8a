// The settings layer over a real CORVANUI.INI in a folder of the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "client_state.h"
#include "program_folder.h"
#include "settings_file.h"

namespace {

// GoogleTest builds a new fixture object for each test, so folder_ and the two paths set from it
// belong to one test alone.
class SettingsFileTest : public testing::Test {
 protected:
  // The settings functions take no path from the tests, so the globals have to be set before the
  // first read or write. The file name is appended directly, which needs folder_.path() to end
  // with a separator.
  void SetUp() override {
    MailDirectory = folder_.path().c_str();
    SettingsFile = (folder_.path() + "CORVANUI.INI").c_str();
  }
  // Binary mode keeps the "\r\n" of the test texts as written. The temporary stream closes at the
  // end of the statement, so the text is in the file before the next call reads it.
  void WriteFile(const std::string& text) { std::ofstream(SettingsFile.str(), std::ios::binary) << text; }
  std::string ReadFile() {
    std::ifstream in(SettingsFile.str(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  ProgramFolder folder_{"settings_"};
};

TEST_F(SettingsFileTest, IntegerKeysTakeTheirDefaultWhenMissingOrEmpty) {
  WriteFile("[environment]\r\nflash_new_mail=\r\nbeep_new_mail=no\r\nauto_intray=0\r\nanimate_new_mail=12abc\r\n");
  struct Case {
    const char* key;
    int defaultValue;
    int expected;
  } cases[] = {
      {"flash_new_mail", 1, 1},     // present and empty: the default
      {"beep_new_mail", 1, 0},      // a word has no leading digits
      {"auto_intray", 1, 0},        // stored 0 wins over the default
      {"animate_new_mail", 1, 12},  // leading digits
      {"use_local_mapping", 0, 0},  // missing
      {"deletion_prompt", 1, 1},
  };
  // A key with the text "12abc" gives 12 and one with "no" gives 0, so text without digits does
  // not fall back to the default; an empty or missing value does.
  for (const Case& c : cases) EXPECT_EQ(ReadSettingInt("environment", c.key, c.defaultValue), c.expected) << c.key;
  // The key exists under [environment] with the value 0, so getting 1 here shows that the section
  // is part of the lookup.
  EXPECT_EQ(ReadSettingInt("nosection", "auto_intray", 1), 1);
}

TEST_F(SettingsFileTest, StringsIntegersAndDeletion) {
  // The order counts: this read must come before the first write, which creates the file.
  EXPECT_STREQ(ReadSettingString("PageSetup", "TimeFormat", "%x %X"), "%x %X");  // no file: the default
  WriteSettingString("PageSetup", "TimeFormat", "%H:%M");
  WriteSettingInt("Settings", "ShowCmd", -3);
  EXPECT_STREQ(ReadSettingString("PageSetup", "TimeFormat", "%x %X"), "%H:%M");
  EXPECT_NE(ReadFile().find("ShowCmd=-3"), std::string::npos);
  DeleteSetting("PageSetup", "TimeFormat");
  EXPECT_STREQ(ReadSettingString("PageSetup", "TimeFormat", "%x %X"), "%x %X");
  // At most 199 characters come back.
  WriteSettingString("x", "long", std::string(300, 'a').c_str());
  EXPECT_EQ(ReadSettingString("x", "long", "").GetLength(), 199);
}

TEST_F(SettingsFileTest, PlacementsRoundTripAndADamagedOneIsIgnored) {
  WINDOWPLACEMENT placement = {};
  placement.flags = 2;
  placement.showCmd = SW_SHOWMAXIMIZED;
  placement.ptMinPosition = {-1, -1};
  placement.ptMaxPosition = {-4, -4};
  placement.rcNormalPosition = {10, 20, 610, 420};
  WriteWindowPlacement("Settings", "WindowPos", placement);
  // The ten numbers are flags, showCmd, the minimized and maximized points, then left, top, right
  // and bottom. SW_SHOWMAXIMIZED is 3; the length field is not stored.
  EXPECT_NE(ReadFile().find("WindowPos=2,3,-1,-1,-4,-4,10,20,610,420"), std::string::npos);
  WINDOWPLACEMENT back = {};
  ASSERT_TRUE(ReadWindowPlacement("Settings", "WindowPos", &back));
  // The structure started zeroed and the text holds no length, so the reader has to fill it in
  // itself.
  EXPECT_EQ(back.length, sizeof(WINDOWPLACEMENT));
  EXPECT_EQ(back.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
  EXPECT_EQ(back.rcNormalPosition.right, 610);

  WriteSettingString("Settings", "WindowPos", "2,3,-1,-1,-4,-4,10,20,610");  // nine numbers
  WINDOWPLACEMENT untouched = {};
  untouched.showCmd = 7;
  // A refused text must leave the caller's structure alone: the 7 set beforehand has to survive.
  EXPECT_FALSE(ReadWindowPlacement("Settings", "WindowPos", &untouched));
  EXPECT_EQ(untouched.showCmd, 7u);
}

TEST_F(SettingsFileTest, EntryIdentifiersAndTheirDefault) {
  const unsigned char id[] = {0x01, 0xAB};
  WriteEntryIDSetting("default_compose_options", "folder_id_to_save_to", 2, id);
  // Eight hexadecimal digits give the byte count, then two upper-case digits stand for each byte:
  // 00000002, 01, AB.
  EXPECT_NE(ReadFile().find("folder_id_to_save_to=0000000201AB"), std::string::npos);
  CEntryID read;
  ReadEntryIDSetting(read, "default_compose_options", "folder_id_to_save_to", 0, nullptr);
  EXPECT_EQ(read.IsEqual(2, id), 1);

  WriteEntryIDSetting("x", "empty", 0, nullptr);
  EXPECT_NE(ReadFile().find("empty=00000000"), std::string::npos);
  // Filled with two bytes first, so that length 0 afterwards proves that the stored empty
  // identifier replaced them and won over the default.
  read.Assign(id, 2);
  ReadEntryIDSetting(read, "x", "empty", 2, id);
  EXPECT_EQ(read.Length(), 0u);

  const unsigned char fallback[] = {9, 9, 9};
  // In turn: a count of 255 with one byte behind it, lower-case digits, digits that are not
  // hexadecimal, and no count at all. Each must give the fallback.
  for (const char* damaged : {"000000FF01", "0000000201ab", "00000002XYZW", "nonsense"}) {
    WriteSettingString("x", "damaged", damaged);
    ReadEntryIDSetting(read, "x", "damaged", 3, fallback);
    EXPECT_EQ(read.IsEqual(3, fallback), 1) << damaged;
  }
}

}  // namespace
