// Filing from a list and on behalf of a read window: copy or move, the read windows of moved messages, the
// result bits a read window reads and the store's refusals.
#include "list_operations_fixture.h"
#include "resource.h"

namespace {

using FilingMessages = ListOperations;

std::string IdOf(CMessageList* list, int line) {
  CMessageEntry* entry = list->List().Entry(line);
  return std::string(reinterpret_cast<const char*>(entry->EntryId()), entry->EntryIdLength());
}

void ChooseFolder(modal::Script& script, const char* folder, const char* move, const char* close = "0") {
  script.Dialog("SELECT_FOLDER")
      .Set(IDC_CHOOSER_LIST, folder)
      .Set(IDC_MOVE_MESSAGES, move)
      .Set(IDC_CLOSE_AFTER_FILING, close)
      .Press(IDOK);
}

TEST_F(FilingMessages, FromTheListCopyKeepsTheLinesAndMoveDetachesTheirReaders) {
  MakeFolder("MAIL");
  struct Case {
    const char* move;
    std::vector<std::string> left;
    int inMail;
    bool detached;
  };
  const Case cases[] = {{"0", {"A", "B", "C"}, 2, false}, {"1", {"B"}, 4, true}};
  CMessageList* list = InTrayWith({"A", "B", "C"});
  for (const Case& c : cases) {
    CTestReader* reader = CTestReader::Open(list, 2);
    SelectOnly(list, {0, 2});
    modal::Script script;
    ChooseFolder(script, "MAIL", c.move);
    list->SendMessage(WM_COMMAND, ID_SAVE_TO_FOLDER);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(Subjects(list), c.left) << c.move;
    EXPECT_EQ(CountIn("MAIL"), c.inMail);
    EXPECT_EQ(reader->detached, c.detached);
    reader->SendMessage(WM_CLOSE);
  }
  EXPECT_EQ(list->List().Entry(0)->openCount, 0);
}

TEST_F(FilingMessages, CancelAndACollisionFileNothing) {
  CMessageList* list = InTrayWith({"A"});
  SelectOnly(list, {0});
  modal::Script cancelled;
  cancelled.Dialog("SELECT_FOLDER").Press(IDCANCEL);
  std::string id = IdOf(list, 0);
  EXPECT_EQ(list->SaveToFolderFromReader(static_cast<ULONG>(id.size()), id.data(), 0, nullptr), 0);
  modal::Script collision;
  ChooseFolder(collision, "IN-TRAY", "1", "1");
  collision.Box("Message Collision : This message may already exist in this folder")
      .Caption("Error 4, in module Messlist")
      .Press(IDOK);
  EXPECT_EQ(list->SaveToFolderFromReader(static_cast<ULONG>(id.size()), id.data(), 0, nullptr), 0);
  EXPECT_EQ(collision.Remaining(), "");
  EXPECT_EQ(CountIn("IN-TRAY"), 1);
}

// The reader's line is the only selected one and carries the caret, as the list left it when it opened it.
TEST_F(FilingMessages, FromAReadWindowTheResultTellsTheReaderWhatToDo) {
  MakeFolder("MAIL");
  struct Case {
    int lines, line;
    const char *move, *close, *stopAtEnd;
    int result;
    int direction;  // asked of the list, -1: not asked
  };
  const Case cases[] = {
      {1, 0, "1", "0", "0", 3, -1},       // the folder's only message: moved and the reader closes
      {3, 1, "0", "0", "0", 12, -1},      // copied: the reader stays, next and previous stay enabled
      {3, 1, "1", "0", "0", 1 | 8, 177},  // moved: the reader moves on to the next message, now the last
      {3, 2, "1", "0", "0", 1 | 8, 179},  // moved from the last line: the reader moves back
      {3, 2, "1", "0", "1", 3 | 8, 0},    // ... or, stopping at the end, closes
      {3, 1, "1", "1", "0", 3 | 4, -1},   // moved and closed after filing, line 0 selected meanwhile
  };
  for (const Case& c : cases) {
    Setting("environment", "stop_at_end_of_list", c.stopAtEnd);
    std::vector<const char*> subjects = {"A", "B", "C"};
    subjects.resize(static_cast<size_t>(c.lines));
    CMessageList* list = InTrayWith(subjects);
    SelectOnly(list, {c.line});
    if (std::string(c.close) == "1" && c.lines == 3) SelectOnly(list, {0});  // another line was selected since
    list->List().SetCaretIndex(c.line);
    std::string id = IdOf(list, c.line);
    NavigationCalls().clear();
    modal::Script script;
    ChooseFolder(script, "MAIL", c.move, c.close);
    EXPECT_EQ(list->SaveToFolderFromReader(static_cast<ULONG>(id.size()), id.data(), 0, nullptr), c.result)
        << c.lines << " " << c.line << " move " << c.move << " close " << c.close << " stop " << c.stopAtEnd;
    EXPECT_EQ(script.Remaining(), "");
    if (c.direction < 0) {
      EXPECT_TRUE(NavigationCalls().empty());
    } else {
      ASSERT_EQ(NavigationCalls().size(), 1u);
      EXPECT_EQ(NavigationCalls()[0].direction, c.direction);
      EXPECT_FALSE(NavigationCalls()[0].afterDeletion);
    }
    EXPECT_EQ(list->List().GetCount(), std::string(c.move) == "1" ? c.lines - 1 : c.lines);
    Setting("environment", "deletion_prompt", "0");
    for (int line = 0; line < list->List().GetCount(); ++line) list->List().Entry(line)->openCount = 0;
    list->List().SetSel(-1, TRUE);
    list->DeleteSelected();
  }
}

}  // namespace
