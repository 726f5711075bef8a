// The store window on a real store: its tree at start-up with the IN-TRAY's list open, the open marks, the
// commands' states, a root without folders, a two-word folder name, the tree font, new mail and placement.
#include <fstream>

#include "folder_rows.h"
#include "mailbox_program.h"
#include "mailbox_state.h"
#include "resource.h"
#include "window_driver.h"

namespace {

using StoreWindow = MailboxProgram;

std::string Marker(CWnd* window) { return OpenMarker(reinterpret_cast<uintptr_t>(window->m_hWnd)); }

TEST_F(StoreWindow, StartUpShowsTheTreeWithTheInTrayOpen) {
  ASSERT_TRUE(Start());
  CMStoreWindow* store = Store();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(CurrentStoreWindow, store);
  EXPECT_NE(CurrentStore, nullptr);
  EXPECT_STREQ(Title(store), "Local Message Store");
  EXPECT_EQ(store->StoreSelector().GetCount(), 1);
  CMessageList* inTray = ListOf("\\IN-TRAY");
  ASSERT_NE(inTray, nullptr);
  EXPECT_STREQ(Title(inTray), "Local Message Store : \\IN-TRAY -   0 Messages");
  EXPECT_EQ(TreeRows(), (std::vector<std::string>{"000000000", "1" + Marker(inTray) + "IN-TRAY", "100000000OUT-TRAY",
                                                  "100000000SENT"}));
  EXPECT_EQ(store->Tree().GetCurSel(), 1);
  EXPECT_EQ(store->GetFolderPath(3), "\\SENT");
  EXPECT_EQ(GetClassLongA(store->m_hWnd, GCL_STYLE), 0x1003u);
  UINT close = GetMenuState(::GetSystemMenu(store->m_hWnd, FALSE), 6, MF_BYPOSITION);
  EXPECT_TRUE(close & MF_GRAYED);
  EXPECT_STREQ(TheMainWindow->StatusText(), "Ready");

  // Opening the IN-TRAY again brings its list forward; closing the list clears the row's mark.
  store->Tree().SetCurSel(1);
  store->SendMessage(WM_COMMAND, ID_OPEN_FOLDER);
  EXPECT_EQ(driver::MdiChildTitles(TheMainWindow->m_hWnd).size(), 2u);
  inTray->SendMessage(WM_CLOSE);
  EXPECT_EQ(TreeRows()[1], "100000000IN-TRAY");
  EXPECT_EQ(ListOf("\\IN-TRAY"), nullptr);
  // Enter in the tree opens the selected folder and marks its row.
  store->Tree().SetCurSel(2);
  store->Tree().SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  CMessageList* outTray = ListOf("\\OUT-TRAY");
  ASSERT_NE(outTray, nullptr);
  EXPECT_EQ(TreeRows()[2], "1" + Marker(outTray) + "OUT-TRAY");
  store->Tree().SetCurSel(3);  // a double click on a row opens it too
  store->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STORE_TREE, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(store->Tree().m_hWnd));
  ASSERT_NE(ListOf("\\SENT"), nullptr);
  store->FillFolderTree(0);  // a refill keeps the marks and selects the preferred row
  EXPECT_EQ(TreeRows()[2], "1" + Marker(outTray) + "OUT-TRAY");
  EXPECT_EQ(store->Tree().GetCurSel(), 0);
  // 0x65E restores a window that was made an icon.
  store->ShowWindow(SW_MINIMIZE);
  store->SendMessage(WM_CLIENT_RESTORE);
  EXPECT_FALSE(store->IsIconic());
}

TEST_F(StoreWindow, CommandsFollowTheSelectedRow) {
  ASSERT_TRUE(Start());
  CMStoreWindow* store = Store();
  TheMainWindow->MDIActivate(store);
  HWND frame = TheMainWindow->m_hWnd;
  struct Case {
    int row;
    const char *next, *previous, *open;
  } cases[] = {
      {0, "enabled", "grayed", "grayed"}, {2, "enabled", "enabled", "enabled"}, {3, "grayed", "enabled", "enabled"}};
  for (const Case& c : cases) {
    store->Tree().SetCurSel(c.row);
    EXPECT_EQ(driver::MenuState(frame, ID_NEXT), c.next) << c.row;
    EXPECT_EQ(driver::MenuState(frame, ID_PREVIOUS), c.previous) << c.row;
    EXPECT_EQ(driver::MenuState(frame, ID_OPEN_FOLDER), c.open) << c.row;
  }
  store->SendMessage(WM_COMMAND, ID_PREVIOUS);
  EXPECT_EQ(store->Tree().GetCurSel(), 2);
  store->SendMessage(WM_COMMAND, ID_NEXT);
  store->SendMessage(WM_COMMAND, ID_NEXT);  // the last row stays
  EXPECT_EQ(store->Tree().GetCurSel(), 3);
  store->Tree().SendMessage(WM_KEYDOWN, VK_F1, 0);  // F1 in the tree: the store window's help context
  EXPECT_EQ(HelpCalls(), "1:784\n");
}

TEST_F(StoreWindow, ARootWithoutFoldersShowsOneRowAndReportsTheMissingInTrayBeforeOpening) {
  ASSERT_TRUE(Start());
  CMStoreWindow* store = Store();
  ListOf("\\IN-TRAY")->SendMessage(WM_CLOSE);
  LPMAPIFOLDER root = store->OpenFolderAt(0);
  for (int row : {3, 2, 1}) {
    CEntryID id;
    ASSERT_TRUE(store->GetFolderEntryIdAt(row, id));
    ASSERT_EQ(root->DeleteFolder(id.Length(), reinterpret_cast<LPENTRYID>(const_cast<uint8_t*>(id.Bytes())), 0, nullptr,
                                 DEL_FOLDERS | DEL_MESSAGES),
              S_OK)
        << row;
  }
  root->Release();
  store->FillFolderTree(2);
  EXPECT_EQ(TreeRows(), (std::vector<std::string>{"000000000"}));
  EXPECT_EQ(store->Tree().GetCurSel(), 0);
  TheMainWindow->MDIActivate(store);
  for (UINT command : {ID_OPEN_FOLDER, ID_NEXT, ID_PREVIOUS})
    EXPECT_EQ(driver::MenuState(TheMainWindow->m_hWnd, command), "grayed") << command;
  modal::Script script;
  script.Box("In-Tray not found").Caption("Error 9, in module Mstore").Press(IDOK);
  store->OpenInTray();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(driver::MdiChildTitles(TheMainWindow->m_hWnd).size(), 1u);  // no list was opened
}

TEST_F(StoreWindow, ATwoWordFolderShowsItsSecondWordInTreeAndTitle) {
  ASSERT_TRUE(Start());
  CMStoreWindow* store = Store();
  LPMAPIFOLDER root = store->OpenFolderAt(0), made = nullptr;
  ASSERT_EQ(root->CreateFolder(FOLDER_GENERIC, const_cast<char*>("Old mail"), nullptr, nullptr, 0, &made), S_OK);
  made->Release();
  root->Release();
  store->FillFolderTree(0);
  std::vector<std::string> rows = TreeRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2], "100000000mail");  // sorted by the whole display name, shown by its last word
  store->Tree().SetCurSel(2);
  store->SendMessage(WM_COMMAND, ID_OPEN_FOLDER);
  CMessageList* list = ListOf("\\mail");
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(Title(list), "Local Message Store : \\mail -   0 Messages");
}

TEST_F(StoreWindow, SetFontWithCancelStillSavesTheFontAndClosingSavesThePlacement) {
  ASSERT_TRUE(Start());
  CMStoreWindow* store = Store();
  {
    modal::Script script;
    script.Loop("Font").Press(IDCANCEL);
    store->SendMessage(WM_COMMAND, ID_SET_FONT);
    EXPECT_EQ(script.Remaining(), "");
  }
  std::string settings = SettingsText();
  EXPECT_NE(settings.find("[MStoreFont]"), std::string::npos) << settings;
  EXPECT_NE(settings.find("FaceName=System"), std::string::npos) << settings;
  EXPECT_NE(settings.find("mstore_font_height="), std::string::npos) << settings;
  store->ShowWindow(SW_SHOWMAXIMIZED);
  Close();
  settings = SettingsText();
  EXPECT_NE(settings.find("MStoreWinSize=2,3,"), std::string::npos) << settings;
  EXPECT_NE(settings.find("ShowCmd=3"), std::string::npos) << settings;
  EXPECT_NE(settings.find("[MesslistFont]"), std::string::npos) << settings;  // the list font, at exit
  ASSERT_TRUE(Start(false));  // the next opening places the window as it was (without a list to take its place)
  TheMainWindow->OpenDefaultMessageStore();
  ASSERT_NE(Store(), nullptr);
  EXPECT_TRUE(Store()->IsZoomed());
}

TEST_F(StoreWindow, NewMailReachesTheMainWindowOnlyWithACount) {
  ASSERT_TRUE(Start());
  Setting("environment", "animate_new_mail", "0");
  CMStoreWindow* store = Store();
  TheMainWindow->SetMailIndicator(1);
  store->SendMessage(WM_CLIENT_STORE_NEW_MAIL, 0, 0);
  PumpPending();
  EXPECT_EQ(MailIndicatorState, 1);
  store->SendMessage(WM_CLIENT_STORE_NEW_MAIL, 1, 0);
  PumpPending();
  EXPECT_EQ(MailIndicatorState, 0);
}

}  // namespace

namespace {

// A store whose file was damaged opens with its damage report (the store's warning): the window opens it as
// any other, with no box, and shows what the store still holds.
TEST_F(StoreWindow, ADamagedStoreShowsItsReportAndOpensWithItsTree) {
  ASSERT_TRUE(Start());
  AddMessage("IN-TRAY", "Kept");
  AddMessage("IN-TRAY", "Damaged");
  Close();
  std::fstream file(folder_ + "anne\\STORE\\STORE.DAT", std::ios::in | std::ios::out | std::ios::binary);
  ASSERT_TRUE(file.is_open());
  file.seekp(-100, std::ios::end);
  file.put('\x7F');
  file.close();
  modal::Script script;
  script.Box("STORE.BAD").Caption("Error 20, in module Mstore").Type(0x2010).Press(IDOK);
  ASSERT_TRUE(Start());
  EXPECT_EQ(script.Remaining(), "");
  ASSERT_NE(Store(), nullptr);
  EXPECT_EQ(TreeRows().size(), 4u);
  ASSERT_NE(ListOf("\\IN-TRAY"), nullptr);
  EXPECT_GE(ListOf("\\IN-TRAY")->RowCount(), 1);
  LPMAPIERROR error = nullptr;
  ASSERT_EQ(CurrentStore->GetLastError(MAPI_W_ERRORS_RETURNED, 0, &error), S_OK);
  ASSERT_NE(error, nullptr);
  EXPECT_NE(std::string(error->lpszError).find("STORE.BAD"), std::string::npos) << error->lpszError;
  Mapi.freeBuffer(error);
}

}  // namespace
