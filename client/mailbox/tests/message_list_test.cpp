// The folder message list on a real store: an empty folder, the lines that follow the store's changes with
// their selection rules, a changed table, the In-Tray's indicator, messages sent by the user and the font.
#include <fstream>

#include "mailbox_program.h"
#include "resource.h"

namespace {

using MessageList = MailboxProgram;

TEST_F(MessageList, AnEmptyFolderShowsTheHeaderAndACountOfZero) {
  ASSERT_TRUE(Start());
  CMessageList* list = ListOf("\\IN-TRAY");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->List().GetCount(), 0);
  EXPECT_EQ(list->List().GetDlgCtrlID(), IDC_MESSAGE_LIST);
  EXPECT_EQ(static_cast<DWORD>(list->List().GetStyle()), 0x50A01DD9u);
  CRect placed;
  list->List().GetWindowRect(placed);
  list->ScreenToClient(placed);
  EXPECT_EQ(placed.top, 26);
  EXPECT_STREQ(Title(list), "Local Message Store : \\IN-TRAY -   0 Messages");
  EXPECT_EQ(MailIndicatorState, 1);
}

TEST_F(MessageList, LinesFollowTheStoreWithTheirSelection) {
  ASSERT_TRUE(Start());
  CMessageList* list = ListOf("\\IN-TRAY");
  std::string first = AddMessage("IN-TRAY", "First");
  EXPECT_EQ(Subjects(list), (std::vector<std::string>{"First"}));
  EXPECT_EQ(Selected(list), (std::vector<int>{0}));  // added to an empty list: selected
  std::string second = AddMessage("IN-TRAY", "Second");
  std::string third = AddMessage("IN-TRAY", "Third");
  EXPECT_EQ(Subjects(list), (std::vector<std::string>{"First", "Second", "Third"}));
  EXPECT_EQ(Selected(list), (std::vector<int>{0}));  // added while a line is selected: not selected
  EXPECT_STREQ(Title(list), "Local Message Store : \\IN-TRAY -   3 Messages");
  EXPECT_EQ(list->UnreadCount(), 3);
  EXPECT_EQ(MailIndicatorState, 0);

  DeleteMessage("IN-TRAY", second);  // an unselected line: the selection stays
  EXPECT_EQ(Subjects(list), (std::vector<std::string>{"First", "Third"}));
  EXPECT_EQ(Selected(list), (std::vector<int>{0}));
  DeleteMessage("IN-TRAY", first);  // the only selected line: the one moved into its place is selected
  EXPECT_EQ(Selected(list), (std::vector<int>{0}));
  EXPECT_EQ(Subjects(list), (std::vector<std::string>{"Third"}));
  std::string fourth = AddMessage("IN-TRAY", "Fourth");
  list->List().SetSel(0, FALSE);
  list->List().SetSel(1, TRUE);
  DeleteMessage("IN-TRAY", fourth);  // the last line: the new last line is selected
  EXPECT_EQ(Selected(list), (std::vector<int>{0}));
  EXPECT_STREQ(Title(list), "Local Message Store : \\IN-TRAY -   1 Messages");
  EXPECT_EQ(list->RowCount(), 1);
}

TEST_F(MessageList, AReadMessageKeepsItsLineAndTheInTrayIndicatorFollows) {
  ASSERT_TRUE(Start());
  CMessageList* list = ListOf("\\IN-TRAY");
  std::string a = AddMessage("IN-TRAY", "A"), b = AddMessage("IN-TRAY", "B");
  list->List().SetSel(1, TRUE);
  list->List().Entry(1)->openCount = 2;
  EXPECT_EQ(MailIndicatorState, 0);
  MarkRead(b);
  EXPECT_TRUE(list->List().Entry(1)->Read());
  EXPECT_EQ(list->List().Entry(1)->openCount, 2);
  EXPECT_EQ(Selected(list), (std::vector<int>{0, 1}));
  EXPECT_EQ(list->UnreadCount(), 1);
  EXPECT_EQ(MailIndicatorState, 0);
  MarkRead(a);  // the last unread message: the indicator turns back
  EXPECT_EQ(list->UnreadCount(), 0);
  EXPECT_EQ(MailIndicatorState, 1);
  MarkRead(a, false);
  EXPECT_EQ(list->UnreadCount(), 1);
  list->ReadWindowClosed(static_cast<ULONG>(b.size()), b.data());
  EXPECT_EQ(list->List().Entry(1)->openCount, 1);
}

TEST_F(MessageList, AChangedTableKeepsSelectionAndOpenCounts) {
  ASSERT_TRUE(Start());
  CMessageList* list = ListOf("\\IN-TRAY");
  AddMessage("IN-TRAY", "A");
  std::string b = AddMessage("IN-TRAY", "B");
  AddMessage("IN-TRAY", "C");
  list->List().SetSel(0, FALSE);
  list->List().SetSel(1, TRUE);
  list->List().Entry(1)->openCount = 1;
  NOTIFICATION changed = {};
  changed.ulEventType = fnevTableModified;
  changed.info.tab.ulTableEvent = TABLE_CHANGED;
  list->SendMessage(WM_CLIENT_TABLE_CHANGED, 1, reinterpret_cast<LPARAM>(&changed));
  EXPECT_EQ(Subjects(list), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Selected(list), (std::vector<int>{1}));
  EXPECT_EQ(list->List().Entry(1)->openCount, 1);
  EXPECT_EQ(list->UnreadCount(), 3);
  EXPECT_STREQ(Title(list), "Local Message Store : \\IN-TRAY -   3 Messages");
  // A notification for a message the list does not show is passed over.
  NOTIFICATION unknown = {};
  unknown.ulEventType = fnevTableModified;
  unknown.info.tab.ulTableEvent = TABLE_ROW_DELETED;
  unknown.info.tab.propIndex.ulPropTag = PR_ENTRYID;
  char bytes[] = "not an entry";
  unknown.info.tab.propIndex.Value.bin = {sizeof bytes, reinterpret_cast<LPBYTE>(bytes)};
  list->SendMessage(WM_CLIENT_TABLE_CHANGED, 1, reinterpret_cast<LPARAM>(&unknown));
  EXPECT_EQ(list->RowCount(), 3);
}

TEST_F(MessageList, MessagesSentByTheUserShowTheirRecipients) {
  ASSERT_TRUE(Start());
  CMStoreWindow* store = Store();
  store->Tree().SetCurSel(2);
  store->SendMessage(WM_COMMAND, ID_OPEN_FOLDER);
  CMessageList* list = ListOf("\\OUT-TRAY");
  ASSERT_NE(list, nullptr);
  AddMessage("OUT-TRAY", "Outgoing");
  ASSERT_EQ(list->List().GetCount(), 1);
  EXPECT_TRUE(list->List().Entry(0)->FromMe());
  AddMessage("IN-TRAY", "Incoming");
  EXPECT_FALSE(ListOf("\\IN-TRAY")->List().Entry(0)->FromMe());
  EXPECT_STREQ(ListOf("\\IN-TRAY")->List().Entry(0)->Sender(), "Bob");
  EXPECT_STREQ(ListOf("\\IN-TRAY")->List().Entry(0)->DateText(), "22:13 Tue,14 Nov 23");
}

TEST_F(MessageList, ExistingMessagesAreListedWithTheLastOneSelected) {
  ASSERT_TRUE(Start());
  AddMessage("IN-TRAY", "One");
  AddMessage("IN-TRAY", "Two");
  Close();
  ASSERT_TRUE(Start());
  CMessageList* list = ListOf("\\IN-TRAY");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Subjects(list), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(Selected(list), (std::vector<int>{1}));
  EXPECT_EQ(MailIndicatorState, 0);
  modal::Script script;
  script.Loop("Font").Press(IDCANCEL);
  list->SendMessage(WM_COMMAND, ID_SET_FONT);
  EXPECT_NE(SettingsText().find("messlist_font_height="), std::string::npos);
}

}  // namespace

namespace {

// The spooler in the client's own loop delivers while the IN-TRAY is shown: the list gains the line without
// any action, its count and title follow, and the main window turns to new mail.
TEST_F(MessageList, MailDeliveredWhileTheListIsShownAppearsAtOnce) {
  std::string mailbox = UseTestTransport();
  Setting("environment", "animate_new_mail", "0");
  ASSERT_TRUE(Start());
  CMessageList* list = ListOf("\\IN-TRAY");
  ASSERT_NE(list, nullptr);
  for (DWORD start = GetTickCount(); GetTickCount() - start < 1000; Sleep(20)) PumpPending();
  EXPECT_EQ(list->List().GetCount(), 0);
  EXPECT_EQ(MailIndicatorState, 1);
  std::ofstream(mailbox + "\\1.msg", std::ios::binary) << "Arrived live\r\nHello.\r\n";
  TheMainWindow->SendMessage(WM_COMMAND, ID_NEW_MAIL_CHECK);  // the spooler polls
  for (DWORD start = GetTickCount(); list->List().GetCount() == 0 && GetTickCount() - start < 20000; Sleep(20))
    PumpPending();
  ASSERT_EQ(list->List().GetCount(), 1);
  EXPECT_STREQ(list->List().Entry(0)->Subject(), "Arrived live");
  EXPECT_EQ(list->UnreadCount(), 1);
  EXPECT_STREQ(Title(list), "Local Message Store : \\IN-TRAY -   1 Messages");
  PumpPending();
  EXPECT_EQ(MailIndicatorState, 0);
  EXPECT_EQ(TheMainWindow->ToolbarBitmap(), static_cast<UINT>(IDB_TOOLBAR_NEW_MAIL));
}

}  // namespace
