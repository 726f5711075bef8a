// The main window once it stands: placement and bars kept at close, the new-mail signal, menus and toolbar,
// the commands that need a store, the status texts and the search for MDI children.
#include <fstream>
#include <iterator>

#include "client_program.h"
#include "resource.h"
#include "window_helpers.h"
#include "window_driver.h"

namespace {

using MainWindow = ClientProgram;

TEST_F(MainWindow, ClosingKeepsPlacementAndBarsForTheNextStart) {
  ASSERT_TRUE(Start("/n anne"));
  // Both changes are made through the window, as a user's would be, so the settings checked below
  // come from closing and not from the test.
  TheMainWindow->ShowWindow(SW_SHOWMAXIMIZED);
  TheMainWindow->ShowControlBar(&TheMainWindow->ToolBar(), FALSE, FALSE);
  Close();
  std::string settings = SettingsText();
  // The second number is the show command, 3 for maximized. It is what the next start reads back.
  EXPECT_NE(settings.find("WindowPos=2,3,"), std::string::npos) << settings;
  EXPECT_NE(settings.find("show_toolbar=0"), std::string::npos) << settings;
  EXPECT_NE(settings.find("show_statusbar=1"), std::string::npos) << settings;
  EXPECT_EQ(settings.find("[environment]"), std::string::npos) << settings;  // the shell writes no option

  // SW_SHOWNORMAL leaves the choice to the stored placement, so the window comes up maximized
  // although this start did not ask for it.
  ASSERT_TRUE(Start("/n anne", SW_SHOWNORMAL));  // the stored show command comes back
  EXPECT_TRUE(TheMainWindow->IsZoomed());
  EXPECT_FALSE(TheMainWindow->ToolBar().IsWindowVisible());
  EXPECT_TRUE(TheMainWindow->StatusBar().IsWindowVisible());
  Close();
  ASSERT_TRUE(Start("/n anne", SW_SHOWMINNOACTIVE));  // any other start command replaces it
  EXPECT_TRUE(TheMainWindow->IsIconic());
}

TEST_F(MainWindow, ADamagedPlacementIsIgnoredAndOneOffTheScreenComesBackOnIt) {
  Setting("Settings", "WindowPos", "0,3,-1,-1,-1,-1,10,10,300,200");  // nine numbers
  // This write replaces the value above. Without its last coordinate the entry has nine numbers,
  // so the 3 in second place must not maximize the window.
  Setting("Settings", "WindowPos", "0,3,-1,-1,-1,-1,10,10,300");
  ASSERT_TRUE(Start("/n anne"));
  EXPECT_FALSE(TheMainWindow->IsZoomed());
  Close();
  // The last four numbers are the left, top, right and bottom edges. The corner at 9000,9000 has
  // to move onto the screen, while the width of 9400 - 9000 = 400 stays.
  Setting("Settings", "WindowPos", "0,1,-1,-1,-1,-1,9000,9000,9400,9300");
  ASSERT_TRUE(Start("/n anne"));
  CRect rect;
  TheMainWindow->GetWindowRect(rect);
  EXPECT_LT(rect.left, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LT(rect.top, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(rect.Width(), 400);
}

// LoadIcon gives the same shared handle each time for one resource, which lets the tests compare
// icons by handle.
HICON Icon(const char* name) { return LoadIconA(GetModuleHandleA(nullptr), name); }

// Dispatches messages until the signal has ended.
bool PumpUntilSignalEnds() {
  DWORD start = GetTickCount();
  // Both conditions are needed. With the animation switched off it is not running from the start
  // while the ticks still count up, and with it on the van may still be there when the 30th tick
  // has passed.
  while (TheMainWindow->AnimationRunning() || TheMainWindow->AnimationTicks() < 30) {
    if (GetTickCount() - start > 20000) return false;
    PumpPending();
    Sleep(5);
  }
  return true;
}

TEST_F(MainWindow, NewMailTurnsTheIndicatorAndRunsOneSignal) {
  ASSERT_TRUE(Start("/n anne"));
  EXPECT_EQ(TheMainWindow->ToolbarBitmap(), static_cast<UINT>(IDR_MAINFRAME));
  EXPECT_EQ(reinterpret_cast<HICON>(TheMainWindow->SendMessage(WM_GETICON, ICON_BIG)), Icon("LOGO"));
  // The message is sent straight to the window, so this test needs neither a store nor a delivery.
  TheMainWindow->SendMessage(WM_CLIENT_NEW_MAIL);
  // 0 is the state with new mail waiting; setting it to 1 further down brings the ordinary toolbar
  // and icon back.
  EXPECT_EQ(MailIndicatorState, 0);
  EXPECT_EQ(TheMainWindow->ToolbarBitmap(), static_cast<UINT>(IDB_TOOLBAR_NEW_MAIL));
  EXPECT_EQ(reinterpret_cast<HICON>(TheMainWindow->SendMessage(WM_GETICON, ICON_BIG)), Icon("CLOSED_ENVELOPE"));
  EXPECT_EQ(reinterpret_cast<HICON>(TheMainWindow->SendMessage(WM_QUERYDRAGICON)), Icon("CLOSED_ENVELOPE"));
  HWND van = TheMainWindow->VanWindow();
  ASSERT_NE(van, nullptr);
  EXPECT_TRUE(GetWindowLongA(van, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  // Nothing is dispatched during this pause, so the van cannot finish before the second message
  // comes.
  Sleep(100);
  TheMainWindow->SendMessage(WM_CLIENT_NEW_MAIL);  // while the van runs: ignored
  EXPECT_EQ(TheMainWindow->VanWindow(), van);
  ASSERT_TRUE(PumpUntilSignalEnds());
  // The van's window is destroyed at the end of the signal, not merely hidden, so the old handle
  // is no window any more.
  EXPECT_FALSE(IsWindow(van));

  TheMainWindow->SetMailIndicator(1);
  EXPECT_EQ(TheMainWindow->ToolbarBitmap(), static_cast<UINT>(IDR_MAINFRAME));
  EXPECT_EQ(reinterpret_cast<HICON>(TheMainWindow->SendMessage(WM_GETICON, ICON_SMALL)), Icon("LOGO"));
}

TEST_F(MainWindow, WithEverySignalOffOnlyTheBitmapAndIconChange) {
  Setting("environment", "flash_new_mail", "0");
  Setting("environment", "beep_new_mail", "0");
  Setting("environment", "animate_new_mail", "0");
  ASSERT_TRUE(Start("/n anne"));
  TheMainWindow->SendMessage(WM_CLIENT_NEW_MAIL);
  EXPECT_EQ(TheMainWindow->VanWindow(), nullptr);
  EXPECT_EQ(TheMainWindow->ToolbarBitmap(), static_cast<UINT>(IDB_TOOLBAR_NEW_MAIL));
  // The ticks are counted even with flash, beep and animation all off, so the wait ends here too.
  ASSERT_TRUE(PumpUntilSignalEnds());
  // A timer still alive would have a tick waiting after this pause, and pumping would then take
  // the count past 30.
  Sleep(200);
  PumpPending();
  EXPECT_EQ(TheMainWindow->AnimationTicks(), 30);  // the timer ended with the 30th tick
}

TEST_F(MainWindow, CommandsOfLaterWindowsStandDisabledAndTheShellsOwnWork) {
  ASSERT_TRUE(Start("/n anne"));
  HWND frame = TheMainWindow->m_hWnd;
  // FinishStartup has not been called, so no store is open. MFC also grays any command for which
  // it finds no handler.
  for (UINT command :
       {ID_PAGE_SETUP, ID_COMPOSE_OPTIONS, ID_READ_OPTIONS, ID_REPLY_OPTIONS, ID_ENVIRONMENT, ID_FORWARD_OPTIONS,
        ID_ADDRESS_BOOK, ID_FORMS, ID_SIGNATURES, ID_OPEN_MESSAGE, ID_OPEN_FOLDER, ID_CREATE_FOLDER, ID_DELETE_MESSAGES,
        ID_SEND, ID_TASKS, ID_OPEN_DEFAULT_STORE, ID_WINDOW_FOLDER_LIST, ID_EDIT_CUT, ID_FILE_PRINT})
    EXPECT_EQ(driver::MenuState(frame, command), "grayed") << command;
  for (UINT command : {ID_NEW_MESSAGE, ID_NEW_MAIL_CHECK, ID_APP_ABOUT, ID_HELP_CONTENTS, ID_HELP_SEARCH,
                       ID_HELP_HOW_TO, ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_WINDOW_CASCADE})
    EXPECT_EQ(driver::MenuState(frame, command), "enabled") << command;
  // Until start-up has finished the toolbar is disabled as a whole window. The states of its
  // single buttons, read below, are kept apart from that.
  EXPECT_FALSE(TheMainWindow->ToolBar().IsWindowEnabled());
  ShellApp().OnIdle(0);  // the toolbar takes its buttons' states at idle time
  CToolBar& bar = TheMainWindow->ToolBar();
  // The count takes in separators as well as buttons.
  EXPECT_EQ(bar.GetCount(), 16);
  EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_OPEN_DEFAULT_STORE)) & TBBS_DISABLED);
  EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_DELETE)) & TBBS_DISABLED);
  EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(ID_NEW_MAIL_CHECK)) & TBBS_DISABLED);
  EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(ID_NEW_MESSAGE)) & TBBS_DISABLED);
  // FALSE asks for the window's own copy of the system menu, the one the client has added to.
  // Positions count from zero, so the last item is at the count less one.
  CMenu* system = TheMainWindow->GetSystemMenu(FALSE);
  CString last;
  system->GetMenuString(system->GetMenuItemCount() - 1, last, MF_BYPOSITION);
  EXPECT_STREQ(last, "&New Mail ?");
}

TEST_F(MainWindow, NewMessageAndNewMailCheckNeedAnOpenStore) {
  // With this off no store window opens by itself, so the store stays closed for the whole test.
  Setting("environment", "auto_intray", "0");
  ASSERT_TRUE(Start("/n anne"));
  modal::Script script;
  script.Box("Message store not open yet").Caption("Compose Message").Type(MB_ICONEXCLAMATION).Press(IDOK);
  script.Box("Message store not open yet").Caption("Checking For New Mail").Type(MB_ICONEXCLAMATION).Press(IDOK);
  script.Box("Message store not open yet").Caption("Checking For New Mail").Press(IDOK);
  TheMainWindow->SendMessage(WM_COMMAND, ID_NEW_MESSAGE);
  TheMainWindow->SendMessage(WM_COMMAND, ID_NEW_MAIL_CHECK);
  // Windows uses the low four bits of a system command for itself, so the handler has to mask them
  // off; the added 5 shows that it does.
  TheMainWindow->SendMessage(WM_SYSCOMMAND, ID_SYSTEM_NEW_MAIL | 0x5);  // the low four bits do not count
  EXPECT_EQ(script.Remaining(), "");
}

// The stand-in's spooler polls at once when a new-mail registration comes: the check's registration fetches the
// mail of the profile's test transport (which has no poll interval of its own), and it reaches the store window.
TEST_F(MainWindow, TheNewMailCheckRegistersWithTheStoreWindow) {
  std::string failed;
  // The transport's DLL is copied from the current directory, so the test has to run where the
  // build put it.
  ASSERT_TRUE(programs_->Copy(".", {"TESTXP.DLL"}, failed)) << failed;
  std::string mailbox = folder_ + "mailbox", outbox = folder_ + "outbox";
  CreateDirectoryA(mailbox.c_str(), nullptr);
  CreateDirectoryA(outbox.c_str(), nullptr);
  // Takes the place of the 0 that SetUp wrote; without it the client would have no transport to
  // poll.
  ProfileKey("Transports", "NumberOfTransports", "1");
  ProfileKey("Transports", "Transport1", "TestTransport");
  ProfileKey("TestTransport", "DLLName", "TESTXP.DLL");
  ProfileKey("TestTransport", "Mailbox", mailbox.c_str());
  ProfileKey("TestTransport", "Outbox", outbox.c_str());
  std::string log = folder_ + "transport.log";
  ProfileKey("TestTransport", "Log", log.c_str());
  ASSERT_TRUE(Start("/n anne"));
  ASSERT_TRUE(FinishStartup());
  ASSERT_NE(TheMainWindow->StoreWindow(), nullptr);
  // Counts the polls in the transport's log. The file is opened anew on each call, because the
  // transport goes on writing to it.
  auto polls = [&log] {
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t count = 0;
    for (size_t at = text.find("poll"); at != std::string::npos; at = text.find("poll", at + 1)) ++count;
    return count;
  };
  // The store window's own registration polls once, with nothing waiting yet.
  for (DWORD start = GetTickCount(); polls() == 0 && GetTickCount() - start < 20000; Sleep(20)) PumpPending();
  // The count must be known before the message is put down: a later poll of the same registration
  // could fetch it and make the check below meaningless.
  ASSERT_EQ(polls(), 1u);
  // The temporary stream is closed at the end of this statement, so the whole message is on disk
  // before anything can look for it.
  std::ofstream(mailbox + "\\1.msg", std::ios::binary) << "Checked for\r\nHello.\r\n";
  // Messages are dispatched for four and a half seconds, so the spooler has its chance to run; the
  // mail must still be lying there afterwards.
  for (DWORD start = GetTickCount(); GetTickCount() - start < 4500; Sleep(20)) PumpPending();
  EXPECT_EQ(CTestStoreWindow::newMail, 0);  // the spooler's own steps fetch nothing without a poll
  TheMainWindow->SendMessage(WM_COMMAND, ID_NEW_MAIL_CHECK);
  DWORD start = GetTickCount();
  // The mail arrives through messages, so the wait has to keep dispatching them. It gives up after
  // 20 seconds and leaves the count to fail the test.
  while (CTestStoreWindow::newMail == 0 && GetTickCount() - start < 20000) {
    PumpPending();
    Sleep(20);
  }
  EXPECT_EQ(CTestStoreWindow::newMail, 1);
}

TEST_F(MainWindow, NewMessageOpensAComposeWindowOnceAStoreIsOpenAndPartsAnswerTheirCommands) {
  ASSERT_TRUE(Start("/n anne"));
  // The store is opened during the idle calls, so the new message has to wait for them.
  ASSERT_TRUE(FinishStartup());
  ASSERT_NE(CurrentStore, nullptr);
  TheMainWindow->SendMessage(WM_COMMAND, ID_NEW_MESSAGE);
  PumpPending();
  EXPECT_EQ(CTestComposeDoc::newMessagesStarted, 1);
  CMDIChildWnd* compose = TheMainWindow->MDIGetActive();
  ASSERT_NE(compose, nullptr);
  CString title;
  compose->GetWindowText(title);
  EXPECT_STREQ(title, "[Untitled] - 1");  // the template's document string names new documents

  // The handler lives in the command target that TestParts registered, not in the frame. The item
  // is enabled only if the main window passes commands on to such targets.
  EXPECT_EQ(driver::MenuState(TheMainWindow->m_hWnd, ID_SET_TAB_STOPS), "enabled");
  TheMainWindow->SendMessage(WM_COMMAND, ID_SET_TAB_STOPS);
  EXPECT_EQ(TestCommands().tabStops, 1);
}

TEST_F(MainWindow, StatusTextsShowAtOnce) {
  ASSERT_TRUE(Start("/n anne"));
  CStatusBar& bar = TheMainWindow->StatusBar();
  EXPECT_EQ(bar.GetCount(), 4);
  TheMainWindow->SetStatusText(IDS_OPENING_STORE);
  EXPECT_STREQ(bar.GetPaneText(0), "Opening the message store...");
  CString saved;
  // The text shown until now goes into saved, for the caller to put back later.
  TheMainWindow->PushStatusText(IDS_COPYING, saved);
  EXPECT_STREQ(saved, "Opening the message store...");
  // This puts "Busy" in the pane but leaves the window's own status text alone, so saved and
  // StatusText both give "Copying ...", the text set before it.
  TheMainWindow->ShowStatusString("Busy", saved);
  EXPECT_STREQ(saved, "Copying ...");
  EXPECT_STREQ(bar.GetPaneText(0), "Busy");
  EXPECT_STREQ(TheMainWindow->StatusText(), "Copying ...");
}

TEST_F(MainWindow, StoresOpenByNameThroughTheChooserAndAnUnknownNameOpensNothing) {
  Setting("environment", "auto_intray", "0");
  ASSERT_TRUE(Start("/n anne"));
  modal::Script script;
  script.Box("Message store not found").Caption("Mail Corvan").Press(IDOK);
  TheMainWindow->OpenMessageStore("Nope");
  // An unknown name ends with the box, before any store window is made.
  EXPECT_EQ(CTestStoreWindow::made, 0);
  EXPECT_EQ(script.Remaining(), "");

  ShellApp().chosenStore = "";  // Cancel
  TheMainWindow->SelectMessageStore();
  EXPECT_EQ(CTestStoreWindow::made, 0);
  ShellApp().chosenStore = "Local Message Store";
  TheMainWindow->SelectMessageStore();
  ASSERT_EQ(CTestStoreWindow::made, 1);
  CStoreWindowBase* store = TheMainWindow->StoreWindow();
  EXPECT_EQ(GetClassLongA(store->m_hWnd, GCL_STYLE), 0x1000u);
  EXPECT_EQ(CTestStoreWindow::placementsLoaded, 0);  // a store opened by name keeps the default place
  EXPECT_EQ(CTestStoreWindow::inTrayOpened, 0);      // and opens no IN-TRAY outside start-up
  // Neither of these two calls may make a second window, so the count stays at 1.
  TheMainWindow->SelectMessageStore();               // its window exists: it is brought forward
  TheMainWindow->OpenDefaultMessageStore();
  EXPECT_EQ(CTestStoreWindow::made, 1);
}

TEST_F(MainWindow, TheButtonBandAndTheDragDistance) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  BITMAPINFO info = {};
  // The negative height makes the bitmap top-down. It is 40 rows high and the band 20, which
  // leaves rows below the band to show that nothing is drawn there.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 50, -40, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc.m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc.m_hDC, bitmap);
  // All pixels start black, so a black one below the band means that it was left alone.
  PatBlt(dc.m_hDC, 0, 0, 50, 40, BLACKNESS);
  Draw3DFrame(&dc, CRect(0, 0, 50, 40), 20);
  EXPECT_EQ(GetPixel(dc.m_hDC, 10, 10), RGB(192, 192, 192));
  EXPECT_EQ(GetPixel(dc.m_hDC, 1, 10), RGB(255, 255, 255));  // left edge, second ring
  EXPECT_EQ(GetPixel(dc.m_hDC, 10, 0), RGB(255, 255, 255));  // top edge
  EXPECT_EQ(GetPixel(dc.m_hDC, 10, 19), RGB(0, 0, 0));       // bottom edge: the context's pen
  EXPECT_EQ(GetPixel(dc.m_hDC, 10, 30), RGB(0, 0, 0));       // below the band: untouched
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(dc.m_hDC, old);
  DeleteObject(bitmap);

  // Each axis is compared by itself. These points are 3 and 4 apart, and 5 in a straight line, yet
  // they do not differ; 5 on one axis is already enough, and 6 upwards counts just the same.
  EXPECT_FALSE(PointsDiffer(CPoint(10, 10), CPoint(13, 6), 5));
  EXPECT_TRUE(PointsDiffer(CPoint(10, 10), CPoint(15, 10), 5));
  EXPECT_TRUE(PointsDiffer(CPoint(10, 10), CPoint(10, 4), 5));
}

TEST_F(MainWindow, FindMDIChildMatchesTitlesByModeAndAction) {
  ASSERT_TRUE(Start("/n anne"));
  auto child = [](const char* title) {
    // MFC's child frame deletes itself when its window is destroyed, so the test keeps only the
    // handles.
    auto* window = new CMDIChildWnd;
    window->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, TheMainWindow);
    return window->m_hWnd;
  };
  // The title is built as a folder list shows it, with the message count after the name.
  std::string listTitle = std::string("Local : \\IN-TRAY") + "    2 Messages ";
  HWND list = child(listTitle.c_str());
  HWND store = child("Local");
  HWND shortList = child("Messages");
  // Mode 2 ignores case, trailing spaces and the message count: "    2 Messages " is dropped from
  // the title before it is compared. Mode 0 on the next line keeps the count, so the same name
  // finds nothing.
  EXPECT_EQ(FindMDIChild(TheMainWindow, 2, nullptr, 0, "local : \\in-tray  "), list);
  EXPECT_EQ(FindMDIChild(TheMainWindow, 0, nullptr, 0, "Local : \\IN-TRAY"), nullptr);
  EXPECT_EQ(FindMDIChild(TheMainWindow, 2, nullptr, 0, "Messages"), shortList);  // too short to lose a suffix
  EXPECT_EQ(FindMDIChild(TheMainWindow, 0, nullptr, 3, "Local"), store);
  CWnd* target = CWnd::FromHandle(store);
  // The target is passed over in the search. That leaves the list, whose title "Local : \IN-TRAY
  // 2 Messages " only contains the text.
  EXPECT_EQ(FindMDIChild(TheMainWindow, 0, target, 3, "Local"), list);  // contains, but not the target
  EXPECT_EQ(FindMDIChild(TheMainWindow, 0, nullptr, 0, "Nothing"), nullptr);
  // Action 1 also gives the child it finds the focus, which the next line checks, and case does
  // not matter here either.
  EXPECT_EQ(FindMDIChild(TheMainWindow, 0, nullptr, 1, "LOCAL"), store);
  EXPECT_EQ(GetFocus(), store);
}

}  // namespace
