// The read windows and the list's deleting and filing together: a list that deletes or moves a message closes
// or detaches the read windows that show it, and a read window files its message through its list.
#include "message_list_open.h"
#include "message_list_readers.h"
#include "read_program.h"
#include "resource.h"

namespace {

class ReadWindowFiling : public ReadWindow {
 protected:
  void SetUp() override {
    ReadWindow::SetUp();
    // Has to follow the base SetUp, which empties TheReaderListServices; anything put there
    // earlier would be lost.
    UseReadWindowLinks();
  }
  void MakeFolder(const char* name) {
    LPMAPIFOLDER root = Folder("");
    LPMAPIFOLDER made = nullptr;
    // Without OPEN_IF_EXISTS a name already in use is an error, so each name can be made once per
    // store.
    EXPECT_EQ(root->CreateFolder(FOLDER_GENERIC, const_cast<char*>(name), nullptr, nullptr, 0, &made), S_OK);
    if (made) made->Release();
    root->Release();
  }
  static void FileInto(modal::Script& script, const char* folder, const char* move) {
    // Only queues the answers for the folder dialog, so it must run before the command that opens
    // it. A move of "1" takes the message out of its folder instead of copying it.
    script.Dialog("SELECT_FOLDER").Set(IDC_CHOOSER_LIST, folder).Set(IDC_MOVE_MESSAGES, move).Press(IDOK);
  }
};

TEST_F(ReadWindowFiling, DeletingFromTheListClosesTheReadWindowsOfTheMessage) {
  // Turns off the question before deleting, leaving the box about the message being read as the
  // only one to answer.
  Setting("environment", "deletion_prompt", "0");
  CMessageList* list = StartWith({{"One"}, {"Two"}});
  Open(list, 0);
  Open(list, 1);
  // A second window on the same message: "Two" is now open twice, yet one box is expected for
  // both.
  Open(list, 1);
  ASSERT_EQ(Readers().size(), 3u);
  Select(list, {1});
  modal::Script script;
  script.Box("The Message \"Two\" Is Currently Being Read.").Press(IDOK);
  list->SendMessage(WM_COMMAND, ID_DELETE_MESSAGES);
  PumpPending();
  EXPECT_EQ(script.Remaining(), "");
  ASSERT_EQ(Readers().size(), 1u);
  EXPECT_EQ(Text(Readers()[0]), "One");
  EXPECT_EQ(list->List().GetCount(), 1);
  // The one remaining line is "One", still open in its own window.
  EXPECT_EQ(OpenCounts(list), std::vector<int>{1});
}

TEST_F(ReadWindowFiling, MovingFromTheListDetachesTheReadWindow) {
  CMessageList* list = StartWith({{"One"}, {"Two"}});
  MakeFolder("MAIL");
  CReadFrame* reader = Open(list, 0);
  Select(list, {0});
  modal::Script script;
  FileInto(script, "MAIL", "1");
  list->SendMessage(WM_COMMAND, ID_SAVE_TO_FOLDER);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(reader->Detached());
  EXPECT_EQ(list->List().GetCount(), 1);
  reader->SendMessage(WM_CLOSE);
  PumpPending();
  EXPECT_EQ(OpenCounts(list), std::vector<int>{0});
}

TEST_F(ReadWindowFiling, AReadWindowMovesItsMessageAndShowsTheNext) {
  CMessageList* list = StartWith({{"One"}, {"Two"}, {"Three"}});
  MakeFolder("MAIL");
  CReadFrame* reader = Open(list, 1);
  modal::Script script;
  FileInto(script, "MAIL", "1");
  reader->SendMessage(WM_COMMAND, ID_SAVE_TO_FOLDER);
  PumpPending();
  EXPECT_EQ(script.Remaining(), "");
  ASSERT_EQ(Readers().size(), 1u);
  EXPECT_EQ(Text(reader), "Three");
  EXPECT_FALSE(reader->Detached());
  EXPECT_EQ(reader->Reference().hasNext, 0);
  EXPECT_EQ(reader->Reference().hasPrevious, 1);
  EXPECT_EQ(list->List().GetCount(), 2);
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{0, 1}));
}

TEST_F(ReadWindowFiling, MovingAFoldersOnlyMessageClosesItsReadWindow) {
  CMessageList* list = StartWith({{"Alone"}});
  MakeFolder("MAIL");
  CReadFrame* reader = Open(list, 0);
  modal::Script script;
  FileInto(script, "MAIL", "1");
  reader->SendMessage(WM_COMMAND, ID_SAVE_TO_FOLDER);
  PumpPending();
  EXPECT_EQ(script.Remaining(), "");
  // With no neighbour left to show, the window closes itself, so reader must not be used after the
  // pumping.
  EXPECT_TRUE(Readers().empty());
  EXPECT_EQ(list->List().GetCount(), 0);
}

}  // namespace
