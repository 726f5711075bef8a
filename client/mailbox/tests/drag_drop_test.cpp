// Dragging with the real mouse in the folder tree on a real store: the drop mode and its keys, the question,
// the drops that do nothing or are refused, and clicks and double clicks on a row.
#include "folder_rows.h"
#include "folder_tree_program.h"
#include "mouse_drag.h"
#include "resource.h"
#include "window_driver.h"

namespace {

class DragDrop : public FolderTreeProgram {
 protected:
  void SetUp() override {
    FolderTreeProgram::SetUp();
    ASSERT_TRUE(Start());
    // The store window on top, with room for every row.
    ListOf("\\IN-TRAY")->SendMessage(WM_CLOSE);
    Store()->MoveWindow(0, 0, 320, 400);
    TheMainWindow->MDIActivate(Store());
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

TEST_F(DragDrop, ADragOutsideTheTreeScrollsItAndDropsNothing) {
  for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}) MakeFolder("", name);
  Store()->MoveWindow(0, 0, 320, 120);  // a few rows show
  mstore_list& tree = Store()->Tree();
  std::vector<std::string> before = Shape();
  CRect shown;
  tree.GetWindowRect(shown);
  POINT start = RowPoint(tree, 1), below = {start.x, shown.bottom + 40};
  PressWithMouse(tree, start, {below, {below.x, below.y + 1}, {below.x, below.y + 2}});
  EXPECT_GT(tree.GetTopIndex(), 0);
  EXPECT_EQ(Shape(), before);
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

namespace {

// Messages dragged out of a folder's list, beside the store window.
class MessageDrag : public DragDrop {
 protected:
  CMessageList* OpenList(const char* folder, int x) {
    Store()->Tree().SetCurSel(RowNamed(std::string("1") + folder));
    Store()->SendMessage(WM_COMMAND, ID_OPEN_FOLDER);
    CMessageList* list = ListOf((std::string("\\") + folder).c_str());
    if (list) list->MoveWindow(x, 0, 380, 300);
    return list;
  }
  int Count(const char* folder) {
    LPMAPIFOLDER opened = Folder(folder);
    LPMAPITABLE table = nullptr;
    ULONG count = 0;
    opened->GetContentsTable(0, &table);
    table->GetRowCount(0, &count);
    table->Release();
    opened->Release();
    return static_cast<int>(count);
  }
  std::vector<int> Selected(CMessageList* list) {
    std::vector<int> lines;
    for (int line = 0; line < list->List().GetCount(); ++line)
      if (list->List().GetSel(line) > 0) lines.push_back(line);
    return lines;
  }
  // Drags the list's selected lines from a line onto a point.
  void DragLines(CMessageList* list, int line, POINT onto, const std::vector<WORD>& keys = {}) {
    POINT start = RowPoint(list->List(), line);
    PressWithMouse(list->List(), start, {{start.x, start.y + 40}, onto}, keys);
    PumpPending();
  }
};

TEST_F(MessageDrag, ClicksChooseTheLinesAndASmallMoveIsStillAClick) {
  for (const char* subject : {"One", "Two", "Three"}) AddMessage("IN-TRAY", subject);
  CMessageList* list = OpenList("IN-TRAY", 330);
  ASSERT_NE(list, nullptr);
  message_list& lines = list->List();
  ASSERT_EQ(lines.GetCount(), 3);
  lines.SetSel(-1, TRUE);
  POINT second = RowPoint(lines, 1);
  PressWithMouse(lines, second, {{second.x + 5, second.y + 1}});  // within the line: a click
  EXPECT_EQ(Selected(list), (std::vector<int>{1}));
  PressWithMouse(lines, RowPoint(lines, 2), {}, {VK_CONTROL});  // Ctrl adds a line
  EXPECT_EQ(Selected(list), (std::vector<int>{1, 2}));
  PressWithMouse(lines, RowPoint(lines, 1), {}, {VK_CONTROL});  // and takes a selected one out
  EXPECT_EQ(Selected(list), (std::vector<int>{2}));
  EXPECT_EQ(lines.mouseAnchor, -1);
  lines.SetSel(-1, TRUE);
  PressWithMouse(lines, RowPoint(lines, 0), {});  // a click on a line of a selection: that line alone
  EXPECT_EQ(Selected(list), (std::vector<int>{0}));
  PressWithMouse(lines, RowPoint(lines, 2), {}, {VK_SHIFT});  // Shift takes the range from the anchor
  EXPECT_EQ(Selected(list), (std::vector<int>{0, 1, 2}));
  // Two clicks within the double-click time: the line alone, and the list window told once to open it.
  static HWND control;
  static int notices;
  control = lines.m_hWnd;
  notices = 0;
  HHOOK hook = ::SetWindowsHookExA(
      WH_CALLWNDPROC,
      [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
        auto* call = reinterpret_cast<CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && call->message == WM_COMMAND && HIWORD(call->wParam) == LBN_DBLCLK &&
            reinterpret_cast<HWND>(call->lParam) == control)
          ++notices;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
      },
      nullptr, ::GetCurrentThreadId());
  PressWithMouse(lines, RowPoint(lines, 1), {});
  lines.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  DWORD until = ::GetTickCount() + 1500;
  while (::GetTickCount() < until) PumpPending();
  ::UnhookWindowsHookEx(hook);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(lines.GetCaretIndex(), 1);
  EXPECT_EQ(Selected(list), (std::vector<int>{1}));
}

TEST_F(MessageDrag, LinesDroppedOnAFolderOrAnotherListAreMovedOrCopied) {
  for (const char* subject : {"One", "Two"}) AddMessage("IN-TRAY", subject);
  CMessageList* inTray = OpenList("IN-TRAY", 330);
  ASSERT_NE(inTray, nullptr);
  message_list& lines = inTray->List();
  lines.SetSel(-1, TRUE);  // both lines
  mstore_list& tree = Store()->Tree();
  {
    modal::Script script;
    script.Box("Move Message[s] To: Local Message Store : \\SENT ?").Press(IDCANCEL);
    script.Box("Can't Copy Or Move Files To The Root Folder").Caption("Warning 7, in module Mstore").Press(IDOK);
    DragLines(inTray, 0, RowPoint(tree, RowNamed("1SENT")));
    DragLines(inTray, 1, RowPoint(tree, 0));
    DragLines(inTray, 0, RowPoint(lines, 1));  // onto its own list: nothing
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Count("IN-TRAY"), 2);
  EXPECT_EQ(Count("SENT"), 0);
  Setting("environment", "confirm_drag_operations", "0");
  Setting("environment", "drag_default_move", "0");
  DragLines(inTray, 0, RowPoint(tree, RowNamed("1SENT")));  // a plain drag copies
  EXPECT_EQ(Count("IN-TRAY"), 2);
  EXPECT_EQ(Count("SENT"), 2);
  EXPECT_EQ(inTray->RowCount(), 2);
  EXPECT_STREQ(TheMainWindow->StatusText(), "Ready");
  // Onto another folder's list: with Shift a move, asked about by that list's title.
  Setting("environment", "confirm_drag_operations", "1");
  CMessageList* outTray = OpenList("OUT-TRAY", 330);
  ASSERT_NE(outTray, nullptr);
  outTray->MoveWindow(330, 310, 380, 200);
  TheMainWindow->MDIActivate(inTray);
  PressWithMouse(lines, RowPoint(lines, 1), {});  // a click: line 1 alone, and the anchor for Shift
  {
    modal::Script script;
    script.Box("Move Message[s] To: Local Message Store : \\OUT-TRAY ?").Press(IDOK);
    DragLines(inTray, 1, RowPoint(outTray->List(), 0), {VK_SHIFT});
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Count("IN-TRAY"), 1);
  EXPECT_EQ(Count("OUT-TRAY"), 1);
  EXPECT_EQ(inTray->RowCount(), 1);
  EXPECT_EQ(outTray->RowCount(), 1);
}

}  // namespace
