// The store window's folder commands on a real store: create, rename, copy, move and delete, their refusals
// and what the tree selects afterwards.
#include "folder_rows.h"
#include "folder_tree_program.h"
#include "resource.h"
#include "window_driver.h"

namespace {

class FolderCommands : public FolderTreeProgram {
 protected:
  void Run(UINT command, const char* selectedRow) {
    int row = RowNamed(selectedRow);
    ASSERT_GE(row, 0) << selectedRow;
    Store()->Tree().SetCurSel(row);
    Store()->SendMessage(WM_COMMAND, command);
  }
  int Selected() { return Store()->Tree().GetCurSel(); }
  std::vector<std::string> Standard() { return {"0", "1IN-TRAY", "1OUT-TRAY", "1SENT"}; }
};

TEST_F(FolderCommands, TheCommandsFollowTheSelectedRow) {
  ASSERT_TRUE(Start());
  TheMainWindow->MDIActivate(Store());
  HWND frame = TheMainWindow->m_hWnd;
  for (int row : {0, 2}) {
    Store()->Tree().SetCurSel(row);
    EXPECT_EQ(driver::MenuState(frame, ID_CREATE_FOLDER), "enabled") << row;
    for (UINT command : {ID_COPY_FOLDER, ID_MOVE_FOLDER, ID_RENAME_FOLDER, ID_DELETE_FOLDER})
      EXPECT_EQ(driver::MenuState(frame, command), row ? "enabled" : "grayed") << command << " " << row;
  }
}

TEST_F(FolderCommands, CreateAsksUntilTheNamePassesAndSelectsTheNewFolder) {
  ASSERT_TRUE(Start());
  CMStoreWindow* store = Store();
  {
    modal::Script script;  // no row selected
    script.Box("You must first select a parent for this folder from the folder list")
        .Caption("Error 1, in module Mstore")
        .Press(IDOK);
    store->Tree().SetCurSel(-1);
    store->SendMessage(WM_COMMAND, ID_CREATE_FOLDER);
    EXPECT_EQ(script.Remaining(), "");
  }
  {
    modal::Script script;  // on the root: refused names, then one with blanks around it
    for (const char* refused : {"OLD MAIL", "A.B", "NINELETTR", "   "}) {
      script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, refused).Press(IDOK);
      script.Box("Invalid name: a name of between 1 and 8").Caption("Error 11, in module Mstore").Press(IDOK);
    }
    script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "  WORK ").Press(IDOK);
    Run(ID_CREATE_FOLDER, "0");
    EXPECT_EQ(script.Remaining(), "");
  }
  std::vector<std::string> withWork = {"0", "1IN-TRAY", "1OUT-TRAY", "1SENT", "1WORK"};
  EXPECT_EQ(Shape(), withWork);
  EXPECT_EQ(Selected(), 4);
  EXPECT_STREQ(TheMainWindow->StatusText(), "Ready");
  {
    modal::Script script;  // below a folder, one level deeper; Cancel makes nothing
    script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "A1").Press(IDOK);
    script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "B2").Press(IDCANCEL);
    Run(ID_CREATE_FOLDER, "1IN-TRAY");
    EXPECT_EQ(Shape()[2], "2A1");
    EXPECT_EQ(Selected(), 2);
    Run(ID_CREATE_FOLDER, "1IN-TRAY");
    EXPECT_EQ(Shape().size(), 6u);
    EXPECT_EQ(script.Remaining(), "");
  }
  {
    // A name the level already has: the store makes nothing, the user is told, and the parent stays selected.
    modal::Script script;
    script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "sent").Press(IDOK);
    script.Box("Folder Collision").Caption("Warning 2, in module Mstore").Press(IDOK);
    Run(ID_CREATE_FOLDER, "0");
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(Shape().size(), 6u);
    EXPECT_EQ(Selected(), 0);
  }
}

TEST_F(FolderCommands, RenameRefusesBadAndTakenNamesAndKeepsTheRow) {
  ASSERT_TRUE(Start());
  MakeFolder("", "WORK");
  MakeFolder("WORK", "OLD");
  {
    modal::Script script;
    script.Dialog("RENAMEFOLDER").Set(IDC_RENAME_TO, "TWO WORDS").Press(IDOK);
    script.Box("Invalid name").Caption("Error 12, in module Mstore").Press(IDOK);
    script.Dialog("RENAMEFOLDER").Set(IDC_RENAME_TO, "in-tray").Press(IDOK);
    script.Box("Folder Collision, A Folder With That Name Already Exists At The Same Level")
        .Caption("Warning 5, in module Mstore")
        .Press(IDOK);
    Run(ID_RENAME_FOLDER, "1WORK");
    EXPECT_EQ(script.Remaining(), "");
  }
  std::vector<std::string> before = {"0", "1IN-TRAY", "1OUT-TRAY", "1SENT", "1WORK", "2OLD"};
  EXPECT_EQ(Shape(), before);
  {
    modal::Script script;  // Cancel, and an empty name, end the command
    script.Dialog("RENAMEFOLDER").Press(IDCANCEL);
    script.Dialog("RENAMEFOLDER").Set(IDC_RENAME_TO, "").Press(IDOK);
    Run(ID_RENAME_FOLDER, "1WORK");
    Run(ID_RENAME_FOLDER, "1WORK");
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(Shape(), before);
  }
  {
    modal::Script script;  // a folder below another keeps its parent; the row index stays selected
    script.Dialog("RENAMEFOLDER").Set(IDC_RENAME_TO, "ARCHIVE").Press(IDOK);
    Run(ID_RENAME_FOLDER, "2OLD");
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Shape(), (std::vector<std::string>{"0", "1IN-TRAY", "1OUT-TRAY", "1SENT", "1WORK", "2ARCHIVE"}));
  EXPECT_EQ(Selected(), 5);
}

TEST_F(FolderCommands, CopyAndMoveRefuseTheFoldersOwnSubtreeAndCollisions) {
  ASSERT_TRUE(Start());
  MakeFolder("", "WORK");
  MakeFolder("WORK", "SUB");
  AddMessage("SUB", "Filed");
  {
    modal::Script script;  // a copy under IN-TRAY: the whole subtree with its message; the destination is selected
    script.Dialog("MOVE_FOLDER").Set(IDC_CHOOSER_LIST, "IN-TRAY").Press(IDOK);
    Run(ID_COPY_FOLDER, "1WORK");
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Shape(),
            (std::vector<std::string>{"0", "1IN-TRAY", "2WORK", "3SUB", "1OUT-TRAY", "1SENT", "1WORK", "2SUB"}));
  EXPECT_EQ(Selected(), 1);
  {
    modal::Script script;
    script.Dialog("MOVE_FOLDER").Set(IDC_CHOOSER_LIST, "IN-TRAY").Press(IDOK);  // a second copy collides
    script.Box("Folder Collision").Caption("Warning 6, in module Mstore").Press(IDOK);
    script.Dialog("MOVE_FOLDER").Set(IDC_CHOOSER_LIST, "  SUB").Press(IDOK);  // into its own subfolder
    script.Box("Can't Copy Or Move A Folder Into Itself").Caption("Warning 13, in module Mstore").Press(IDOK);
    script.Dialog("MOVE_FOLDER").Set(IDC_CHOOSER_LIST, "WORK").Press(IDOK);  // onto itself
    script.Box("Can't Copy Or Move A Folder Into Itself").Caption("Warning 13, in module Mstore").Press(IDOK);
    script.Dialog("MOVE_FOLDER").Press(IDCANCEL);
    Run(ID_COPY_FOLDER, "1WORK");
    Run(ID_MOVE_FOLDER, "1WORK");
    Run(ID_COPY_FOLDER, "1WORK");
    Run(ID_MOVE_FOLDER, "1WORK");
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Shape().size(), 8u);
  {
    modal::Script script;  // a move takes the subtree away from where it was
    script.Dialog("MOVE_FOLDER").Set(IDC_CHOOSER_LIST, "SENT").Press(IDOK);
    Run(ID_MOVE_FOLDER, "1WORK");
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Shape(),
            (std::vector<std::string>{"0", "1IN-TRAY", "2WORK", "3SUB", "1OUT-TRAY", "1SENT", "2WORK", "3SUB"}));
  EXPECT_EQ(Selected(), 5);
  CMessageList* moved = nullptr;
  Store()->Tree().SetCurSel(7);
  Store()->SendMessage(WM_COMMAND, ID_OPEN_FOLDER);
  moved = ListOf("\\SENT\\WORK\\SUB");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->RowCount(), 1);
}

TEST_F(FolderCommands, DeleteClosesTheListsOfTheSubtreeAndAsksAboutAFolderThatIsNotEmpty) {
  ASSERT_TRUE(Start());
  MakeFolder("", "ZED");
  MakeFolder("ZED", "OLD");
  MakeFolder("ZED", "SUB");
  AddMessage("ZED", "Kept");
  for (const char* row : {"1ZED", "2OLD", "2SUB"}) {
    Store()->Tree().SetCurSel(RowNamed(row));
    Store()->SendMessage(WM_COMMAND, ID_OPEN_FOLDER);
  }
  ASSERT_NE(ListOf("\\ZED\\SUB"), nullptr);
  // The last row, an empty folder with an elder sibling, by the Delete key and without the question: exactly
  // that folder goes, its list closes, and the new last row is selected.
  Setting("environment", "deletion_prompt", "0");
  Store()->Tree().SetCurSel(RowNamed("2SUB"));
  Store()->Tree().SendMessage(WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(Shape(), (std::vector<std::string>{"0", "1IN-TRAY", "1OUT-TRAY", "1SENT", "1ZED", "2OLD"}));
  EXPECT_EQ(Selected(), 5);
  EXPECT_EQ(ListOf("\\ZED\\SUB"), nullptr);
  EXPECT_NE(ListOf("\\ZED\\OLD"), nullptr);
  Setting("environment", "deletion_prompt", "1");
  {
    // A folder that holds a message and a subfolder: asked twice; Cancel at the second keeps it.
    modal::Script script;
    script.Box("Delete Folder  ZED ?").Press(IDOK);
    script.Box("The Folder  ZED Is Not Empty, Do You Still Wish To Delete It ?").Press(IDCANCEL);
    script.Box("Delete Folder  ZED ?").Press(IDCANCEL);
    Run(ID_DELETE_FOLDER, "1ZED");
    Run(ID_DELETE, "1ZED");
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(Shape().size(), 6u);
  }
  EXPECT_EQ(ListOf("\\ZED"), nullptr);  // the lists closed before the store was asked
  EXPECT_EQ(ListOf("\\ZED\\OLD"), nullptr);
  for (const char* row : {"1ZED", "2OLD"}) {
    Store()->Tree().SetCurSel(RowNamed(row));
    Store()->SendMessage(WM_COMMAND, ID_OPEN_FOLDER);
  }
  ASSERT_NE(ListOf("\\ZED\\OLD"), nullptr);
  {
    modal::Script script;
    script.Box("Delete Folder  ZED ?").Press(IDOK);
    script.Box("Is Not Empty").Press(IDOK);
    Store()->Tree().SetCurSel(RowNamed("1ZED"));
    Store()->Tree().SendMessage(WM_KEYDOWN, VK_BACK, 0);
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Shape(), Standard());
  EXPECT_EQ(Selected(), 3);
  EXPECT_EQ(ListOf("\\ZED"), nullptr);
  EXPECT_EQ(ListOf("\\ZED\\OLD"), nullptr);
  EXPECT_NE(ListOf("\\IN-TRAY"), nullptr);
  Run(ID_DELETE_FOLDER, "0");  // the root: nothing
  EXPECT_EQ(Shape(), Standard());
}

}  // namespace
