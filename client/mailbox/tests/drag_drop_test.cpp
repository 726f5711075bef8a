// Dragging with the real mouse in the folder tree on a real store: the drop mode and its keys, the question,
// the drops that do nothing or are refused, and clicks and double clicks on a row.
#include "folder_rows.h"
#include "mailbox_program.h"
#include "mouse_drag.h"
#include "resource.h"
#include "window_driver.h"

namespace {

class DragDrop : public MailboxProgram {
 protected:
  void SetUp() override {
    MailboxProgram::SetUp();
    ASSERT_TRUE(Start());
    // The store window on top, with room for every row.
    ListOf("\\IN-TRAY")->SendMessage(WM_CLOSE);
    Store()->MoveWindow(0, 0, 320, 400);
    TheMainWindow->MDIActivate(Store());
  }
  std::vector<std::string> Shape() {
    std::vector<std::string> shape;
    for (const std::string& text : TreeRows()) {
      FolderRow row = ParseFolderRow(text);
      shape.push_back(std::to_string(row.depth) + row.name);
    }
    return shape;
  }
  int RowNamed(const std::string& depthAndName) {
    std::vector<std::string> shape = Shape();
    for (size_t r = 0; r < shape.size(); ++r)
      if (shape[r] == depthAndName) return static_cast<int>(r);
    return -1;
  }
  void MakeFolder(const char* parent, const char* name) {
    LPMAPIFOLDER folder = Folder(parent), made = nullptr;
    ASSERT_NE(folder, nullptr) << parent;
    ASSERT_EQ(folder->CreateFolder(FOLDER_GENERIC, const_cast<char*>(name), nullptr, nullptr, 0, &made), S_OK);
    made->Release();
    folder->Release();
    Store()->FillFolderTree(0);
  }
  // Drags the row onto another row of the tree, passing through a point halfway.
  void DragRow(const char* from, const char* onto, const std::vector<WORD>& keys = {}) {
    mstore_list& tree = Store()->Tree();
    POINT start = RowPoint(tree, RowNamed(from)), end = RowPoint(tree, RowNamed(onto));
    POINT half = {(start.x + end.x) / 2 + 20, (start.y + end.y) / 2};
    PressWithMouse(tree, start, {half, end}, keys);
  }
};

TEST_F(DragDrop, AFolderDroppedOnAnotherRowMovesOrCopiesAsTheKeysSay) {
  Setting("environment", "confirm_drag_operations", "0");
  struct Case {
    const char* defaultMove;
    std::vector<WORD> keys;
    bool moved;
  } cases[] = {{"1", {}, true},
               {"0", {}, false},
               {"0", {VK_SHIFT}, true},
               {"1", {VK_CONTROL}, false},
               {"1", {VK_CONTROL, VK_SHIFT}, false}};
  for (const Case& c : cases) {
    Setting("environment", "drag_default_move", c.defaultMove);
    MakeFolder("", "WORK");
    DragRow("1WORK", "1SENT", c.keys);
    std::vector<std::string> expected = {"0", "1IN-TRAY", "1OUT-TRAY", "1SENT", "2WORK"};
    if (!c.moved) expected.push_back("1WORK");
    EXPECT_EQ(Shape(), expected) << c.defaultMove << " " << c.keys.size();
    EXPECT_EQ(Store()->Tree().GetCurSel(), 3);  // the target
    // Back to the three trays for the next case.
    LPMAPIFOLDER root = Store()->OpenFolderAt(0);
    for (int row = Store()->Tree().GetCount() - 1; row > 3; --row) {
      CEntryID id;
      Store()->GetFolderEntryIdAt(row, id);
      int parentRow = ParseFolderRow(Store()->Tree().RowText(row).str()).depth == 1 ? 0 : 3;
      LPMAPIFOLDER parent = Store()->OpenFolderAt(parentRow);
      parent->DeleteFolder(id.Length(), reinterpret_cast<LPENTRYID>(const_cast<uint8_t*>(id.Bytes())), 0, nullptr, 0);
      parent->Release();
    }
    root->Release();
    Store()->FillFolderTree(0);
    ASSERT_EQ(Shape().size(), 4u);
  }
}

TEST_F(DragDrop, TheQuestionAndTheDropsThatDoNothingOrAreRefused) {
  MakeFolder("", "WORK");
  MakeFolder("WORK", "SUB");
  MakeFolder("IN-TRAY", "WORK");
  std::vector<std::string> before = Shape();
  {
    modal::Script script;
    script.Box("Move Local Message Store : WORK Folder To: Local Message Store : SENT ?").Press(IDCANCEL);
    script.Box("Copy Local Message Store : WORK Folder To: Local Message Store : Root ?").Press(IDCANCEL);
    script.Box("Can't Copy Or Move A Folder Into Itself").Caption("Warning 14, in module Mstore").Press(IDOK);
    DragRow("1WORK", "1SENT");
    DragRow("1WORK", "0", {VK_CONTROL});
    DragRow("1WORK", "2SUB");
    DragRow("1WORK", "2WORK");  // a folder of the same name: nothing is asked or done
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Shape(), before);
  {
    modal::Script script;  // without the question the store's collision is shown
    Setting("environment", "confirm_drag_operations", "0");
    script.Box("Folder Collision").Caption("Warning 8, in module Mstore").Press(IDOK);
    DragRow("1WORK", "1IN-TRAY");
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Shape(), before);
  {
    modal::Script script;  // OK moves it, with its subfolder
    Setting("environment", "confirm_drag_operations", "1");
    script.Box("Move Local Message Store : WORK Folder To: Local Message Store : OUT-TRAY ?").Press(IDOK);
    DragRow("1WORK", "1OUT-TRAY");
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Shape(), (std::vector<std::string>{"0", "1IN-TRAY", "2WORK", "1OUT-TRAY", "2WORK", "3SUB", "1SENT"}));
}

TEST_F(DragDrop, ARowReleasedWhereItWasPressedIsAClickAndTwoOpenTheFolder) {
  mstore_list& tree = Store()->Tree();
  int sent = RowNamed("1SENT");
  POINT at = RowPoint(tree, sent);
  // A small move is still a click: the row is selected and nothing is dragged.
  tree.SetCurSel(1);
  PressWithMouse(tree, at, {{at.x + 3, at.y + 2}});
  EXPECT_EQ(tree.GetCurSel(), sent);
  EXPECT_EQ(Shape().size(), 4u);
  DWORD until = ::GetTickCount() + 1500;  // the timer runs out: one click opens nothing
  while (::GetTickCount() < until) PumpPending();
  EXPECT_EQ(ListOf("\\SENT"), nullptr);
  // A second press within the double-click time comes as a double click.
  PressWithMouse(tree, at, {});
  tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  until = ::GetTickCount() + 3000;
  while (::GetTickCount() < until && !ListOf("\\SENT")) PumpPending();
  EXPECT_NE(ListOf("\\SENT"), nullptr);
}

}  // namespace
