// The page setup over a real CORVANUI.INI: its dialog through the modal seam, the keys written at exit only
// when changed, and the templates expanded with the program's string table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "client_parts.h"
#include "client_state.h"
#include "modal.h"
#include "page_setup.h"
#include "page_tokens.h"
#include "program_folder.h"
#include "resource.h"
#include "settings_file.h"

namespace {

class PageSetup : public testing::Test {
 protected:
  void SetUp() override {
    MailDirectory = folder_.path().c_str();
    SettingsFile = (folder_.path() + "CORVANUI.INI").c_str();
    ::DeleteFileA(SettingsFile);
  }
  std::string SettingsText() {
    std::ifstream in(SettingsFile.str(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs the dialog as command 800 does, through the parts' command target.
  void RunCommand() {
    ClientParts parts;
    AddPageSetupPart(parts);
    ASSERT_EQ(parts.commandTargets.size(), 1u);
    EXPECT_TRUE(parts.commandTargets[0]->OnCmdMsg(ID_PAGE_SETUP, CN_COMMAND, nullptr, nullptr));
  }

  ProgramFolder folder_{"pagesetup_"};
};

TEST_F(PageSetup, LoadsDefaultsAndWritesNothingUnchanged) {
  ThePageSetup.LoadSettings();
  EXPECT_STREQ(ThePageSetup.m_header, "&Subject");
  EXPECT_STREQ(ThePageSetup.m_footer, "&PageNum");
  EXPECT_STREQ(ThePageSetup.m_timeFormat, "%x %X");
  ThePageSetup.SaveSettings();
  EXPECT_EQ(SettingsText().find("PageSetup"), std::string::npos);
}

TEST_F(PageSetup, WritesAtExitOnlyWhatOkChanged) {
  WriteSettingString("PageSetup", "Footer", "Page &p");
  struct Case {
    const char* header;
    int button;
    bool headerWritten;
  } cases[] = {
      {"Mail from &Name", IDCANCEL, false},  // Cancel keeps the old texts
      {"&Subject", IDOK, false},             // OK with the loaded value: nothing to write
      {"Mail from &Name", IDOK, true},
  };
  for (const Case& c : cases) {
    DeleteSetting("PageSetup", "Header");
    ThePageSetup.LoadSettings();
    {
      modal::Script script;
      script.Dialog(IDD_PAGE_SETUP).Set(IDC_PAGE_HEADER, c.header).Press(c.button);
      RunCommand();
      EXPECT_EQ(script.Remaining(), "");
    }
    EXPECT_STREQ(ThePageSetup.m_footer, "Page &p") << c.header;
    ThePageSetup.SaveSettings();
    std::string text = SettingsText();
    EXPECT_EQ(text.find("Header=") != std::string::npos, c.headerWritten) << c.header << "\n" << text;
    if (c.headerWritten) {
      EXPECT_NE(text.find(std::string("Header=") + c.header), std::string::npos) << text;
    }
    EXPECT_EQ(text.find("TimeFormat="), std::string::npos) << text;
  }
}

TEST_F(PageSetup, FormatsEachPageFromTheTemplates) {
  WriteSettingString("PageSetup", "Header", "Page &p of &f");
  WriteSettingString("PageSetup", "Footer", "&p&p &pages &Name&To &CurrTime");
  WriteSettingString("PageSetup", "TimeFormat", "%Y");
  ThePageSetup.LoadSettings();
  CHeaderFields header;
  header.from = "Ann";
  header.to = "Bob";
  CString out;
  ThePageSetup.FormatHeader(out, 3, "C:\\MAIL\\A.CMP", 1781524800, header);
  EXPECT_STREQ(out, "Page 3 of C:\\MAIL\\A.CMP");
  ThePageSetup.FormatFooter(out, 3, nullptr, 1781524800, header);
  EXPECT_STREQ(out, "3&p &pages AnnBob 2026");
}

// The system's collation and the portable letter table judge ASCII and the Latin-1 half alike (Wine's
// collation leaves out a few letters of code page 1252's 0x80 row).
TEST_F(PageSetup, CollationAndLetterTableAgree) {
  std::string differing;
  for (int c = 1; c < 256; ++c) {
    if (c >= 0x80 && c < 0xA0) continue;
    const char one[2] = {static_cast<char>(c), '\0'};
    bool collated =
        (lstrcmpA(one, "A") >= 0 && lstrcmpA(one, "Z") <= 0) || (lstrcmpA(one, "a") >= 0 && lstrcmpA(one, "z") <= 0);
    if (collated != IsTokenLetter(static_cast<char>(c))) differing += std::to_string(c) + (collated ? "+ " : "- ");
  }
  EXPECT_EQ(differing, "");
}

}  // namespace
