// The local character mapping as the client loads it: a missing or short file warns and switches it off; a
// good file maps the lines of a message list.
#include <fstream>

#include "local_mapping.h"
#include "mailbox_program.h"

namespace {

using LocalMapping = MailboxProgram;

void WriteCharset(const std::string& path, size_t size) {
  std::ofstream out(path, std::ios::binary);
  for (size_t i = 0; i < size; ++i) out.put(static_cast<char>(i == 0x5B ? 0xC4 : i));
}

TEST_F(LocalMapping, MissingAndShortFilesWarnAndSwitchTheMappingOff) {
  Setting("environment", "use_local_mapping", "1");
  {
    modal::Script script;
    script.Box("Unable to open local characterset file.").Caption("Warning 4, in module Mainwin").Press(IDOK);
    ASSERT_TRUE(Start(false));
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_FALSE(LocalMappingOn);
  WriteCharset(folder_ + "CHARSET.ENU", 100);
  modal::Script script;
  script.Box("Unable to read local characterset data.").Caption("Warning 5, in module Mainwin").Press(IDOK);
  LocalMappingOn = TRUE;
  LoadCharsetMapping();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_FALSE(LocalMappingOn);
}

TEST_F(LocalMapping, ListLinesAreMappedToTheLocalSet) {
  WriteCharset(folder_ + "CHARSET.ENU", 129);  // a longer file: its first 128 bytes count
  Setting("environment", "use_local_mapping", "1");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(LocalMappingOn);
  AddMessage("IN-TRAY", "[list] news", "[bot]");
  CMessageList* list = ListOf("\\IN-TRAY");
  EXPECT_STREQ(list->List().Entry(0)->Subject(), "\xC4list] news");
  EXPECT_STREQ(list->List().Entry(0)->Sender(),
               "\xC4"
               "bot]");
  CString written =
      "\xC4"
      "a\xDB";
  FromLocalCharset(written);
  EXPECT_STREQ(written, "[a[");
  LocalMappingOn = FALSE;  // off: texts pass unchanged
  CString text = "[\xC4";
  ToLocalCharset(text);
  FromLocalCharset(text);
  EXPECT_STREQ(text, "[\xC4");
}

}  // namespace
