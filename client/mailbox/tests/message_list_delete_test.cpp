// Deleting from a list and on behalf of a read window: the questions, the read windows that show a message
// and the result codes a read window reads.
#include "list_operations_fixture.h"
#include "resource.h"

namespace {

using DeletingMessages = ListOperations;

TEST_F(DeletingMessages, TheFirstQuestionFollowsTheSetting) {
  struct Case {
    const char* prompt;
    int answer;  // 0: no question
    std::vector<std::string> left;
  };
  const Case cases[] = {{"1", IDCANCEL, {"A", "B", "C"}}, {"1", IDOK, {"B"}}, {"0", 0, {"B"}}};
  for (const Case& c : cases) {
    Setting("environment", "deletion_prompt", c.prompt);
    CMessageList* list = InTrayWith({"A", "B", "C"});
    SelectOnly(list, {0, 2});
    modal::Script script;
    // For the case without a question the script stays empty.
    if (c.answer) script.Dialog("CONFIRM_BOX").Press(c.answer);
    list->SendMessage(WM_COMMAND, ID_DELETE_MESSAGES);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(Subjects(list), c.left) << c.prompt << " " << c.answer;
    EXPECT_EQ(CountIn("IN-TRAY"), static_cast<int>(c.left.size()));
    // Clean up for the next case.
    Setting("environment", "deletion_prompt", "0");
    // Index -1 selects every line. The prompt was turned off just above, so this deletion needs no
    // scripted answer, and the next case starts from an empty list.
    list->List().SetSel(-1, TRUE);
    list->SendMessage(WM_COMMAND, ID_DELETE);
    ASSERT_EQ(list->List().GetCount(), 0);
  }
}

TEST_F(DeletingMessages, MessagesOpenInReadWindowsAreAskedAboutOneByOne) {
  Setting("environment", "deletion_prompt", "0");
  CMessageList* list = InTrayWith({"A", "B", "C", "D"});
  // Four readers in all: two on B, one each on C and D, none on A. A therefore goes without a
  // question, and B is asked about once although it has two readers.
  CTestReader::Open(list, 1);
  CTestReader::Open(list, 1);
  CTestReader::Open(list, 2);
  CTestReader* stubborn = CTestReader::Open(list, 3);
  // Makes the deletion fail after the user has agreed to it: D's reader stays open, so the error
  // box follows and D is kept.
  stubborn->refusesToClose = true;
  SelectOnly(list, {0, 1, 2, 3});
  modal::Script script;
  script.Box("The Message \"B\" Is Currently Being Read.\n Do You Wish To Delete It ?").Press(IDOK);
  script.Box("The Message \"C\" Is Currently Being Read.").Press(IDCANCEL);
  script.Box("The Message \"D\"").Press(IDOK);
  script.Box("Message still open\n(Can't delete it)").Caption("Internal Error").Press(IDOK);
  list->SendMessage(WM_COMMAND, ID_DELETE_MESSAGES);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Subjects(list), (std::vector<std::string>{"C", "D"}));
  EXPECT_EQ(Selected(list), std::vector<int>{0});  // deselected, then the list's rule selects one after a deletion
  EXPECT_EQ(OpenReaders(), 2);                     // B's two readers closed, C's and D's stand
  EXPECT_EQ(list->List().Entry(0)->openCount, 1);
  stubborn->refusesToClose = false;
}

TEST_F(DeletingMessages, NothingSelectedDeletesNothingAndAsksNothing) {
  CMessageList* list = InTrayWith({"A"});
  list->SendMessage(WM_COMMAND, ID_DELETE_MESSAGES);
  EXPECT_EQ(CountIn("IN-TRAY"), 1);
}

TEST_F(DeletingMessages, FromAReadWindowGivesWhereTheDeletedLineStood) {
  struct Case {
    int line;
    int lines;
    int result;
  };
  // The result depends on the line's place before the deletion: 130 for the first of several, 196
  // for one in the middle, 128 for the last and 199 for the only one.
  for (const Case& c : {Case{0, 3, 130}, Case{1, 3, 196}, Case{2, 3, 128}, Case{0, 1, 199}}) {
    std::vector<const char*> subjects = {"A", "B", "C"};
    subjects.resize(static_cast<size_t>(c.lines));
    CMessageList* list = InTrayWith(subjects);
    CMessageEntry* entry = list->List().Entry(c.line);
    // Copied out of the entry, because the identifier is used again below after its line has gone.
    std::string id(reinterpret_cast<const char*>(entry->EntryId()), entry->EntryIdLength());
    EXPECT_EQ(list->DeleteFromReader(nullptr, entry->Subject(), static_cast<ULONG>(id.size()), id.data(), 0), c.result)
        << c.line << " of " << c.lines;
    EXPECT_EQ(list->List().GetCount(), c.lines - 1);
    // The same identifier a second time finds no line, and 198 reports that nothing was deleted.
    EXPECT_EQ(list->DeleteFromReader(nullptr, "gone", static_cast<ULONG>(id.size()), id.data(), 0), 198);
    list->List().SetSel(-1, TRUE);
    Setting("environment", "deletion_prompt", "0");
    list->DeleteSelected();
  }
}

// Two readers show the same message and one of them asks for the deletion. Cancel must leave
// everything as it was, so that the second attempt can run on the same message; OK closes the
// other reader but not the caller.
TEST_F(DeletingMessages, FromAReadWindowOtherReadersAreClosedOrTheDeletionCancelled) {
  CMessageList* list = InTrayWith({"A long subject that runs on well beyond forty-five characters", "B"});
  CTestReader* caller = CTestReader::Open(list, 0);
  CTestReader::Open(list, 0);
  std::string id = caller->id;
  ULONG length = static_cast<ULONG>(id.size());
  const char* subject = list->List().Entry(0)->Subject();
  // The caller has moved on to the next message: every count left is another reader's.
  list->ReadWindowClosed(length, id.data());
  modal::Script cancelled;
  // The box shows only the first 45 characters of the subject, which end after "forty".
  cancelled.Box("The Message \"A long subject that runs on well beyond forty\" Is Open More Than Once").Press(IDCANCEL);
  // Cancelling gives 198, the same result as for a message that is not in the list.
  EXPECT_EQ(list->DeleteFromReader(caller->m_hWnd, subject, length, id.data(), 177), 198);
  EXPECT_EQ(cancelled.Remaining(), "");
  EXPECT_EQ(Selected(list), std::vector<int>{});
  EXPECT_EQ(CountIn("IN-TRAY"), 2);

  modal::Script closed;
  closed.Box("Is Open More Than Once").Press(IDOK);
  EXPECT_EQ(list->DeleteFromReader(caller->m_hWnd, subject, length, id.data(), 177), 130);
  EXPECT_EQ(closed.Remaining(), "");
  EXPECT_EQ(Subjects(list), std::vector<std::string>{"B"});
  EXPECT_EQ(OpenReaders(), 1);  // the caller is left to itself
  EXPECT_TRUE(::IsWindow(caller->m_hWnd));
  caller->detached = true;
}

}  // namespace
