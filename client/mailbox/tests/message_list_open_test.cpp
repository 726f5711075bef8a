// A message list's commands that open messages, reply and forward, and move the selection, with the keys
// and the mouse that give them, on the real store.
#include "read_program.h"
#include "resource.h"
#include "window_driver.h"

namespace {

using MessageListOpen = ReadWindow;

// Keys as the list control's keyboard input sends them to the list, with Shift and Ctrl held or not.
void Key(CMessageList* list, UINT key, bool shift = false, bool ctrl = false) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  keys[VK_CONTROL] = ctrl ? 0x80 : 0;
  ::SetKeyboardState(keys);
  list->List().SendMessage(WM_KEYDOWN, key, 0);
  keys[VK_SHIFT] = keys[VK_CONTROL] = 0;
  ::SetKeyboardState(keys);
  PumpPending();
}

TEST_F(MessageListOpen, OpenTakesTheTopmostSelectedLineByCommandKeyAndDoubleClick) {
  CMessageList* list = StartWith({{"One"}, {"Two"}, {"Three"}, {"Four"}});
  ASSERT_NE(list, nullptr);
  Select(list, {3, 1, 2});  // the caret on line 3
  list->SendMessage(WM_COMMAND, ID_OPEN_MESSAGE);
  PumpPending();
  ASSERT_EQ(Readers().size(), 1u);
  EXPECT_EQ(Text(Readers()[0]), "Two");
  EXPECT_EQ(Selected(list), (std::vector<int>{1, 2, 3}));
  Select(list, {2});
  Key(list, VK_RETURN);
  ASSERT_EQ(Readers().size(), 2u);
  EXPECT_EQ(Text(Readers()[0]), "Three");
  Select(list, {0});
  list->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MESSAGE_LIST, LBN_DBLCLK),
                    reinterpret_cast<LPARAM>(list->List().m_hWnd));
  PumpPending();
  ASSERT_EQ(Readers().size(), 3u);
  EXPECT_EQ(Text(Readers()[0]), "One");
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(list->UnreadCount(), 1);
  EXPECT_TRUE(ReadInStore(ids_[1]));
  EXPECT_FALSE(ReadInStore(ids_[3]));
  Select(list, {});
  EXPECT_EQ(State(ID_OPEN_MESSAGE), "grayed");
}

TEST_F(MessageListOpen, UpAndDownMoveTheSelectionWithinTheList) {
  struct Case {
    std::vector<int> before;
    UINT key;
    bool ctrl;
    std::vector<int> after;
    int caret;
  } cases[] = {
      {{1}, VK_DOWN, false, {2}, 2},    {{2}, VK_DOWN, false, {2}, 2},  // the last line stays selected
      {{0}, VK_UP, false, {0}, 0},                                      // so does line 0
      {{1}, VK_UP, false, {0}, 0},      {{1}, VK_DOWN, true, {1}, 1},   // with Ctrl nothing changes
      {{0, 2}, VK_DOWN, false, {1}, 1},
  };
  CMessageList* list = StartWith({{"One"}, {"Two"}, {"Three"}});
  ASSERT_NE(list, nullptr);
  list->List().SetFocus();
  for (const Case& c : cases) {
    Select(list, c.before);
    Key(list, c.key, false, c.ctrl);
    EXPECT_EQ(Selected(list), c.after) << c.key << " from " << c.before.front();
    EXPECT_EQ(list->List().GetCaretIndex(), c.caret);
  }
  // With Shift the selection grows from the anchor.
  Select(list, {0});
  list->anchor = 0;
  Key(list, VK_DOWN, true);
  Key(list, VK_DOWN, true);
  EXPECT_EQ(Selected(list), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(Readers().empty());
  Key(list, VK_F1);
  EXPECT_EQ(HelpCalls(), "1:785\n");
}

TEST_F(MessageListOpen, CommandsFollowTheSelection) {
  CMessageList* list = StartWith({{"One"}, {"Two"}, {"Three"}});
  ASSERT_NE(list, nullptr);
  driver::ActivateMdiChild(TheMainWindow->m_hWnd, list->m_hWnd);
  struct Case {
    std::vector<int> selected;
    const char *open, *reply, *next, *previous;
  } cases[] = {
      {{}, "grayed", "grayed", "grayed", "grayed"},
      {{0}, "enabled", "enabled", "enabled", "grayed"},
      {{2}, "enabled", "enabled", "grayed", "enabled"},
      {{0, 1}, "enabled", "grayed", "grayed", "grayed"},
  };
  for (const Case& c : cases) {
    Select(list, c.selected);
    SCOPED_TRACE(c.selected.size());
    EXPECT_EQ(State(ID_OPEN_MESSAGE), c.open);
    EXPECT_EQ(State(ID_REPLY_ALL), c.reply);
    EXPECT_EQ(State(ID_FORWARD), c.reply);
    EXPECT_EQ(State(ID_REPLY), c.reply);
    EXPECT_EQ(State(ID_NEXT), c.next);
    EXPECT_EQ(State(ID_PREVIOUS), c.previous);
  }
  list->SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL);
  EXPECT_EQ(Selected(list), (std::vector<int>{0, 1, 2}));
  list->SendMessage(WM_COMMAND, ID_DESELECT_ALL);
  EXPECT_TRUE(Selected(list).empty());
}

TEST_F(MessageListOpen, RepliesAndForwardsOpenAComposeWindow) {
  CMessageList* list = StartWith({{"Lunch"}, {"Re: Lunch"}});
  ASSERT_NE(list, nullptr);
  struct Case {
    int line;
    UINT command;
    const char* title;
    UINT mode;
  } cases[] = {
      {0, ID_REPLY_SENDER, "Re: Lunch", ID_REPLY_SENDER},
      {1, ID_REPLY_ALL, "Re: Lunch", ID_REPLY_ALL},
      {0, ID_FORWARD, "", ID_FORWARD},
      {0, ID_REPLY, "Re: Lunch", ID_REPLY_SENDER},  // no reply default set: to the sender
  };
  for (const Case& c : cases) {
    Select(list, {c.line});
    StartedReplies().clear();
    list->SendMessage(WM_COMMAND, c.command);
    ASSERT_EQ(StartedReplies().size(), 1u) << c.command;
    EXPECT_STREQ(StartedReplies()[0].title, c.title);
    EXPECT_EQ(StartedReplies()[0].mode, c.mode);
  }
  EXPECT_TRUE(Readers().empty());
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{0, 0}));
  EXPECT_EQ(list->UnreadCount(), 0);
}

// The line still stands for a message that the store no longer has, as when another client deleted it and
// the list has not heard of it yet.
TEST_F(MessageListOpen, AMessageDeletedMeanwhileGivesAnErrorAndLeavesTheList) {
  CMessageList* list = StartWith({{"One"}, {"Two"}});
  ASSERT_NE(list, nullptr);
  CMessageEntry* stale = list->List().Entry(1);
  list->List().SetItemData(1, 0);
  DeleteMessage("IN-TRAY", ids_[1]);
  list->List().SetItemDataPtr(1, stale);
  modal::Script script;
  script.Box("Mapi No such Message").Caption("Error 11, in module Messlist").Press(IDOK);
  Select(list, {1});
  list->SendMessage(WM_COMMAND, ID_OPEN_MESSAGE);
  PumpPending();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(Readers().empty());
  EXPECT_EQ(list->List().GetCount(), 2);
  EXPECT_EQ(Selected(list), (std::vector<int>{1}));
  EXPECT_EQ(OpenCounts(list), (std::vector<int>{0, 0}));
  // Beyond the last line.
  script.Box("Invalid Selection Passed Into Routine").Caption("Error 10, in module Messlist").Press(IDOK);
  list->OpenMessage(2, kOpenInNewReader, 0, nullptr);
  EXPECT_EQ(script.Remaining(), "");
}

}  // namespace
