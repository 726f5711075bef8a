// POSTDESK.EXE as its own process on a user made by MAKEUSER.EXE, driven from outside: it stands with its
// store window and IN-TRAY list, refuses a second start, closes writing its settings, and receives mail from
// Dovecot through the spooler that runs in its own message loop into the IN-TRAY list (MAPIDUMP.EXE is the
// witness), and sends what is written in its compose window through SMTP.DLL and the tests' Exim.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <openssl/sha.h>

#include "child_process.h"
#include "modal.h"
#include "password_cipher.h"
#include "program_folder.h"
#include "resource.h"
#include "window_driver.h"

namespace {

const char kTitle[] = "Mail Corvan";
const char kStoreTitle[] = "Local Message Store";
const char kInTrayTitle[] = "Local Message Store : \\IN-TRAY - ";
const DWORD kStartMs = 60000;
// The compose window's field ids.
const int kComposeTo = 13;
const int kComposeSubject = 14;
const int kComposeSend = 12;
const int kComposeAttach = 10;

// The title of the frame's MDI child that begins with `start`, once there is one; empty after `milliseconds`.
std::string WaitForChildTitle(HWND frame, const std::string& start, DWORD milliseconds) {
  HWND child = driver::WaitForMdiChild(frame, start, milliseconds);
  return child ? driver::WindowText(child) : "";
}

// The IN-TRAY list's title once it holds `count` ("  2 Messages"), else the last one seen after `milliseconds`;
// with `checkMail` the mail is checked every 2 s, as a user's clicks would.
std::string InTrayTitleHolding(HWND frame, const std::string& count, DWORD milliseconds, bool checkMail = false) {
  std::string title;
  for (DWORD began = GetTickCount(); GetTickCount() - began < milliseconds; Sleep(checkMail ? 2000 : 200)) {
    if (checkMail) PostMessageA(frame, WM_COMMAND, ID_NEW_MAIL_CHECK, 0);
    if ((title = WaitForChildTitle(frame, kInTrayTitle, 0)).find(count) != std::string::npos) break;
  }
  return title;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Postdesk : public testing::Test {
 protected:
  void SetUp() override {
    std::string failed;
    ASSERT_TRUE(programs_.Copy(CORVAN_BIN_DIR,
                               {"POSTDESK.EXE", "MAPI.DLL", "CVSTORE.DLL", "BOOK.DLL", "SKELETON.PRF", "MAKEUSER.EXE",
                                "MAPIDUMP.EXE", "XPORT.DLL", "TCPLINK.DLL", "POP3.DLL"},
                               failed))
        << failed;
    ASSERT_TRUE(programs_.Copy(".", {"TESTMOD.DLL"}, failed));
    profile_ = programs_.MakeUser("anne");
    ASSERT_NE(profile_, "");
    Key("Transports", "NumberOfTransports", "0");  // no spooler unless a test names a transport
  }
  void TearDown() override {
    if (HWND window = started_ ? driver::FindTopWindow(kTitle, started_) : nullptr) {
      PostMessageA(window, WM_CLOSE, 0, 0);
      driver::WaitUntilGone(window, 30000);
    }
  }
  void Key(const char* section, const char* key, const std::string& value) {
    WritePrivateProfileStringA(section, key, value.c_str(), profile_.c_str());
  }
  // The profile fetches from the tests' Dovecot as "postdesk", leaving the mail there for the next run.
  void FetchFromDovecot() {
    Key("Transports", "NumberOfTransports", "1");
    Key("Transports", "Transport1", "Internet");
    Key("Internet", "CurrentSend", "LOCALSEND");
    Key("LOCALSEND", "DLLName", "TESTMOD.DLL");
    Key("POP3", "HostName", "127.0.0.1");
    Key("POP3", "LoginName", "postdesk");
    Key("POP3", "LeaveMail", "1");
    Key("POP3", "Password",
        EncipherPassword("secret", MakePasswordKey("Mail Corvan POP3 Transport Module", profile_), "POP3"));
  }
  // The profile sends through SMTP.DLL to the tests' Exim and fetches the Dovecot mailbox `login`, which
  // is the user's own address there.
  void SendAndFetchAs(const std::string& login) {
    Key("Transports", "NumberOfTransports", "1");
    Key("Transports", "Transport1", "Internet");
    Key("Internet", "CurrentSend", "SMTP");
    Key("Internet", "CurrentRecv", "POP3");
    Key("Internet", "MailAddress", login + "@corvan.test");
    Key("Internet", "RealName", "Anne");
    Key("SMTP", "DLLName", "SMTP.DLL");
    Key("SMTP", "HostName", "127.0.0.1");
    Key("POP3", "HostName", "127.0.0.1");
    Key("POP3", "LoginName", login);
    Key("POP3", "LeaveMail", "0");
    Key("POP3", "Password",
        EncipherPassword("secret", MakePasswordKey("Mail Corvan POP3 Transport Module", profile_), "POP3"));
  }
  // Closes the main window as a user would and waits for the program's clean end; a box or dialog that the
  // script did not expect ends it with 3.
  void CloseAndWait(ChildProcess& client, HWND window) {
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (!driver::WaitUntilGone(window, 30000)) {
      ADD_FAILURE() << "the client did not close";
      client.Kill();  // so that no client outlives its test
    }
    std::string output;
    while (client.Read(output)) {
    }
    EXPECT_EQ(client.Wait(), 0u) << output;
  }
  bool Start(ChildProcess& process, const std::string& arguments) {
    if (!process.Start("\"" + folder_ + "POSTDESK.EXE\" " + arguments)) return false;
    if (!started_) started_ = process.Id();
    return true;
  }
  std::string Dump() {
    DWORD code = 0;
    return RunProgram("\"" + folder_ + "MAPIDUMP.EXE\" \"" + profile_ + "\"", code);
  }

  ProgramFolder programs_{"postdesk_"};
  const std::string& folder_ = programs_.path();
  std::string profile_;
  DWORD started_ = 0;  // the test's first client
};

// Wine keeps menus and icons in their own process: their states are the window tests' to check.
TEST_F(Postdesk, StandsAndClosesWritingItsSettings) {
  ChildProcess client;
  ASSERT_TRUE(Start(client, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WaitForChildTitle(window, kInTrayTitle, kStartMs), std::string(kInTrayTitle) + "  0 Messages");
  std::vector<std::string> titles = driver::MdiChildTitles(window);
  EXPECT_EQ(titles.size(), 2u);
  EXPECT_NE(std::find(titles.begin(), titles.end(), kStoreTitle), titles.end());
  CloseAndWait(client, window);
  std::string settings = ReadWhole(folder_ + "anne\\CORVANUI.INI");
  EXPECT_NE(settings.find("WindowPos="), std::string::npos) << settings;
  EXPECT_NE(settings.find("show_toolbar=1"), std::string::npos) << settings;
}

TEST_F(Postdesk, ASecondStartIsRefusedAndLeavesTheRunningClientAlone) {
  ChildProcess first;
  ASSERT_TRUE(Start(first, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, first.Id());
  ASSERT_NE(window, nullptr);
  {
    modal::Script script;  // the second process takes its steps from the environment it inherits
    script.Box("Mail Corvan Is Already Running").Caption(kTitle).Press(IDOK);
    ChildProcess second;
    ASSERT_TRUE(Start(second, "/n anne"));
    EXPECT_EQ(second.Wait(), 0u);  // a box the script did not expect would have ended it with 3
  }
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(driver::FindTopWindow(kTitle, first.Id()), window);
  CloseAndWait(first, window);
}

TEST_F(Postdesk, MailArrivesThroughTheSpoolerInItsOwnLoop) {
  FetchFromDovecot();
  ChildProcess client;
  ASSERT_TRUE(Start(client, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
  ASSERT_NE(window, nullptr);
  std::string dump;
  DWORD start = GetTickCount();
  while ((dump = Dump()).find("Delivery Notification") == std::string::npos && GetTickCount() - start < 60000)
    Sleep(500);
  EXPECT_NE(dump.find("This is a test message"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Delivery Notification: Delivery has failed"), std::string::npos) << dump;

  // The IN-TRAY list shows them, without any action.
  EXPECT_EQ(InTrayTitleHolding(window, "  2 Messages", 60000), std::string(kInTrayTitle) + "  2 Messages");

  CloseAndWait(client, window);
}

// A message written in the compose window to one's own address leaves through the spooler, SMTP.DLL and the
// tests' Exim, and comes back from Dovecot into the IN-TRAY list.
TEST_F(Postdesk, AMessageWrittenToOnesOwnAddressComesBackIntoTheInTray) {
  std::string failed;
  ASSERT_TRUE(programs_.Copy(CORVAN_BIN_DIR, {"SMTP.DLL"}, failed)) << failed;
  SendAndFetchAs("postdeskself");
  modal::Script script;                              // the client takes its steps from the environment it inherits
  script.Dialog(IDD_NEW_ADDRESS).Press(IDC_USE_IT);  // the address as typed, a one-off recipient
  ChildProcess client;
  ASSERT_TRUE(Start(client, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WaitForChildTitle(window, kInTrayTitle, kStartMs), std::string(kInTrayTitle) + "  0 Messages");

  SendMessageA(window, WM_COMMAND, ID_NEW_MESSAGE, 0);
  HWND compose = GetWindow(FindWindowExA(window, nullptr, "MDIClient", nullptr), GW_CHILD);
  ASSERT_NE(compose, nullptr);
  SendMessageA(GetDlgItem(compose, kComposeTo), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("postdeskself@corvan.test"));
  SendMessageA(GetDlgItem(compose, kComposeSubject), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Note to self"));
  SendMessageA(GetDlgItem(compose, 0xE900), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Back again."));
  SendMessageA(GetDlgItem(compose, kComposeSend), BM_CLICK, 0, 0);
  EXPECT_TRUE(driver::WaitUntilGone(compose, 30000)) << "the window closes once the message is submitted";

  // The spooler sends at once; each mail check then fetches what has reached the mailbox.
  EXPECT_EQ(InTrayTitleHolding(window, "  1 Messages", 90000, true), std::string(kInTrayTitle) + "  1 Messages");
  std::string dump = Dump();
  EXPECT_NE(dump.find("Note to self"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Back again."), std::string::npos) << dump;

  CloseAndWait(client, window);
}

// The Options menu's commands reach their dialogs through the program's parts, and OK writes the settings.
TEST_F(Postdesk, TheOptionCommandsRunTheirDialogsAndOkWritesTheSettings) {
  modal::Script script;  // the client takes its steps from the environment it inherits
  script.Dialog("READ_DEFAULTS").Set(IDC_SHOW_AS_FIELDS, "1").Press(IDOK);
  script.Dialog("COMPOSE_DEFAULTS").Set(IDC_DEFAULT_WIDTH, "72").Press(IDOK);
  script.Box("Using a value of larger than 70").Press(IDOK);
  ChildProcess client;
  ASSERT_TRUE(Start(client, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
  ASSERT_NE(window, nullptr);
  // One command at a time: a command posted while a dialog runs would open its dialog inside that one.
  auto waitFor = [this](const char* text) {
    std::string settings;
    DWORD start = GetTickCount();
    while ((settings = ReadWhole(folder_ + "anne\\CORVANUI.INI")).find(text) == std::string::npos &&
           GetTickCount() - start < 30000)
      Sleep(200);
    return settings;
  };
  driver::Command(window, ID_READ_OPTIONS);
  waitFor("show_as_fields");
  driver::Command(window, ID_COMPOSE_OPTIONS);
  std::string settings = waitFor("max_columns");
  EXPECT_NE(settings.find("show_as_fields=1"), std::string::npos) << settings;
  EXPECT_NE(settings.find("max_columns=72"), std::string::npos) << settings;
  CloseAndWait(client, window);
}

// Page setup: the dialog of command 800 keeps its texts for the run, and the client writes [PageSetup] at
// exit only for what OK changed.
TEST_F(Postdesk, PageSetupIsWrittenAtExitOnlyWhenOkChangedIt) {
  for (int button : {IDCANCEL, IDOK}) {
    modal::Script script;  // the client takes its steps from the environment it inherits
    script.Dialog(IDD_PAGE_SETUP).Set(IDC_PAGE_HEADER, "&Name - page &p").Press(button);
    ChildProcess client;
    ASSERT_TRUE(Start(client, "/n anne"));
    HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
    ASSERT_NE(window, nullptr);
    // A command sent while the client still starts up can meet its start-up half done.
    ASSERT_NE(driver::WaitForMdiChild(window, kInTrayTitle, kStartMs), nullptr);
    SendMessageA(window, WM_COMMAND, ID_PAGE_SETUP, 0);  // returns once the dialog has ended
    CloseAndWait(client, window);
    std::string settings = ReadWhole(folder_ + "anne\\CORVANUI.INI");
    if (button == IDCANCEL) {
      EXPECT_EQ(settings.find("[PageSetup]"), std::string::npos) << settings;
    } else {
      EXPECT_NE(settings.find("[PageSetup]\r\nHeader=&Name - page &p\r\n"), std::string::npos) << settings;
      EXPECT_EQ(settings.find("Footer="), std::string::npos) << settings;
    }
  }
}

// The signature and form choosers open their windows: New in new mode (OK asks the name), Edit in edit mode
// (the form's header file fills its fields again, OK writes in place).
TEST_F(Postdesk, SignaturesAndFormsAreWrittenAndEditedThroughTheirWindows) {
  modal::Script script;  // the client takes its steps from the environment it inherits
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_NEW);
  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "ANNE").Press(IDOK);
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_NEW);
  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "MEMO").Press(IDOK);
  script.Dialog("SELECTION_BOX").Set(IDC_CHOOSER_LIST, "MEMO.frm").Press(IDC_CHOOSER_EDIT);
  ChildProcess client;
  ASSERT_TRUE(Start(client, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
  ASSERT_NE(window, nullptr);
  HWND mdi = FindWindowExA(window, nullptr, "MDIClient", nullptr);
  ASSERT_NE(mdi, nullptr);
  auto child = [mdi] { return GetWindow(mdi, GW_CHILD); };
  auto view = [](HWND frame) { return GetDlgItem(frame, 0xE900); };

  SendMessageA(window, WM_COMMAND, ID_SIGNATURES, 0);  // returns once the chooser has ended
  HWND signature = child();
  ASSERT_NE(signature, nullptr);
  SendMessageA(view(signature), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Anne Example"));
  SendMessageA(signature, WM_COMMAND, 40, 0);
  EXPECT_FALSE(IsWindow(signature));
  EXPECT_EQ(ReadWhole(folder_ + "anne\\ANNE.sig"), "Anne Example\r\n");

  SendMessageA(window, WM_COMMAND, ID_FORMS, 0);
  HWND form = child();
  ASSERT_NE(form, nullptr);
  SendMessageA(GetDlgItem(form, 22), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("ann@example.org"));
  SendMessageA(GetDlgItem(form, 23), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Weekly memo"));
  SendMessageA(view(form), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Notes."));
  SendMessageA(form, WM_COMMAND, 20, 0);
  EXPECT_FALSE(IsWindow(form));
  EXPECT_EQ(ReadWhole(folder_ + "anne\\MEMO.frm"), "Notes.");
  EXPECT_EQ(ReadWhole(folder_ + "anne\\MEMO.fhr"), "ann@example.org\r\nWeekly memo\r\n\r\n");

  SendMessageA(window, WM_COMMAND, ID_FORMS, 0);
  form = child();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(driver::ControlText(GetDlgItem(form, 23)), "Weekly memo");
  SendMessageA(GetDlgItem(form, 24), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("bob@example.org"));
  SendMessageA(form, WM_COMMAND, 20, 0);
  EXPECT_EQ(ReadWhole(folder_ + "anne\\MEMO.fhr"), "ann@example.org\r\nWeekly memo\r\nbob@example.org\r\n");

  CloseAndWait(client, window);
}

// The address book dialog of command 836 saves a new mail user into the personal address book's container
// file beside the user's profile.
TEST_F(Postdesk, TheAddressBookCommandSavesANewMailUserInTheBook) {
  modal::Script script;  // the client takes its steps from the environment it inherits
  script.Dialog(IDD_ADDRESS_BOOK).Press(IDC_BOOK_NEW);
  script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, "Carl").Set(IDC_EMAIL_ADDRESS, "carl@example.com").Press(IDOK);
  script.Dialog(IDD_ADDRESS_BOOK).Press(IDOK);
  ChildProcess client;
  ASSERT_TRUE(Start(client, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
  ASSERT_NE(window, nullptr);
  ASSERT_NE(driver::WaitForMdiChild(window, kInTrayTitle, kStartMs), nullptr);  // start-up is over
  SendMessageA(window, WM_COMMAND, ID_ADDRESS_BOOK, 0);                         // returns once the dialog has ended
  CloseAndWait(client, window);
  std::string held;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder_ + "anne\\*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do {
    std::string bytes = ReadWhole(folder_ + "anne\\" + found.cFileName);
    if (bytes.find("carl@example.com") != std::string::npos) held += std::string(found.cFileName) + " ";
  } while (FindNextFileA(search, &found));
  FindClose(search);
  EXPECT_NE(held, "") << "no file of anne's holds the new mail user";
}

// The demo's mail opens from the IN-TRAY list in read windows, by Enter and by a double click: each shows
// the text and header the store holds (MAPIDUMP.EXE's dump), is marked read in the store, and Next and
// Previous walk the folder.
TEST_F(Postdesk, MailOpensFromTheInTrayAndNextAndPreviousWalkIt) {
  FetchFromDovecot();
  ChildProcess client;
  ASSERT_TRUE(Start(client, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
  ASSERT_NE(window, nullptr);
  ASSERT_NE(InTrayTitleHolding(window, "  2 Messages", 60000).find("  2 Messages"), std::string::npos);
  HWND inTray = driver::FindMdiChild(window, kInTrayTitle);
  ASSERT_NE(inTray, nullptr);
  HWND lines = GetDlgItem(inTray, IDC_MESSAGE_LIST);
  auto messageOf = [](const std::string& dump, const std::string& subject) {
    size_t at = dump.find("\"0x0037001E\": \"" + subject + "\"");
    if (at == std::string::npos) return std::string();
    size_t begin = dump.rfind("{\"entryid\"", at), end = dump.find("{\"entryid\"", at);
    return dump.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  };
  auto escaped = [](const std::string& text) {  // as the dump writes a text
    std::string out;
    for (char c : text) out += c == '\r' ? "\\u000d" : c == '\n' ? "\\u000a" : std::string(1, c);
    return out;
  };

  SendMessageA(lines, LB_SETSEL, FALSE, -1);
  SendMessageA(lines, LB_SETSEL, TRUE, 0);
  SendMessageA(lines, LB_SETCARETINDEX, 0, 0);
  PostMessageA(lines, WM_KEYDOWN, VK_RETURN, 0);
  auto waitForReader = [window, inTray] {  // the topmost child with a text view
    for (DWORD began = GetTickCount(); GetTickCount() - began < 30000; Sleep(100)) {
      HWND child = GetWindow(FindWindowExA(window, nullptr, "MDIClient", nullptr), GW_CHILD);
      if (child && child != inTray && GetDlgItem(child, 0xE900)) return child;
    }
    return HWND();
  };
  HWND reader = waitForReader();
  ASSERT_NE(reader, nullptr);
  std::string first = driver::WindowText(reader);
  std::string text = driver::ControlText(GetDlgItem(reader, 0xE900));
  std::string box = driver::ControlText(GetDlgItem(reader, 34));
  std::string dump = Dump();
  std::string stored = messageOf(dump, first);
  ASSERT_NE(stored, "") << first << "\n" << dump;
  EXPECT_NE(text, "");
  EXPECT_NE(stored.find("\"0x1000001E\": \"" + escaped(text) + "\""), std::string::npos) << text << stored;
  EXPECT_NE(box.find("Subject: " + first + "\r\n"), std::string::npos) << box;
  EXPECT_NE(stored.find("\"0x0E070003\": 1,"), std::string::npos) << stored;  // read

  SendMessageA(window, WM_COMMAND, ID_NEXT, 0);
  std::string second = driver::WindowText(reader);
  EXPECT_NE(second, first);
  EXPECT_NE(messageOf(Dump(), second), "") << second;
  EXPECT_EQ(SendMessageA(lines, LB_GETSEL, 1, 0), 1);
  SendMessageA(window, WM_COMMAND, ID_PREVIOUS, 0);
  EXPECT_EQ(driver::WindowText(reader), first);
  PostMessageA(reader, WM_CLOSE, 0, 0);
  ASSERT_TRUE(driver::WaitUntilGone(reader, 30000));

  // A double click on the second line opens it.
  int height = static_cast<int>(SendMessageA(lines, LB_GETITEMHEIGHT, 0, 0));
  int top = static_cast<int>(SendMessageA(lines, LB_GETTOPINDEX, 0, 0));
  LPARAM at = MAKELPARAM(30, (1 - top) * height + height / 2);
  for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
    PostMessageA(lines, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
  reader = waitForReader();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(driver::WindowText(reader), second);

  CloseAndWait(client, window);
}

// The folder commands and a drag with the mouse: a folder is made, the mail fetched into the IN-TRAY is moved
// into it by dragging its lines onto the folder's row, and the folder is renamed and deleted with its mail.
// MAPIDUMP.EXE shows the store after every step.
TEST_F(Postdesk, AFolderIsMadeFilledByADragRenamedAndDeleted) {
  FetchFromDovecot();
  modal::Script script;  // the client takes its steps from the environment it inherits
  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "KEEP").Press(IDOK);
  script.Box("Move Message[s] To: Local Message Store : \\KEEP ?").Press(IDOK);
  script.Dialog("RENAMEFOLDER").Set(IDC_RENAME_TO, "KEPT").Press(IDOK);
  script.Box("Delete Folder  KEPT ?").Press(IDOK);
  script.Box("The Folder  KEPT Is Not Empty, Do You Still Wish To Delete It ?").Press(IDOK);
  ChildProcess client;
  ASSERT_TRUE(Start(client, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(InTrayTitleHolding(window, "  2 Messages", 60000), std::string(kInTrayTitle) + "  2 Messages");
  HWND store = driver::FindMdiChild(window, kStoreTitle), inTray = driver::FindMdiChild(window, kInTrayTitle);
  HWND tree = GetDlgItem(store, 40), lines = GetDlgItem(inTray, 10);
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(lines, nullptr);
  // The messages of a folder as MAPIDUMP.EXE shows them: -1 when the folder is not there.
  auto messagesIn = [this](const std::string& path) {
    std::string dump = Dump(), start = "{\"path\": \"" + path + "\"";
    size_t at = dump.find(start);
    if (at == std::string::npos) return -1;
    size_t end = dump.find("{\"path\": ", at + 1);
    std::string folder = dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
    int count = 0;
    for (size_t found = folder.find("{\"entryid\": "); found != std::string::npos;
         found = folder.find("{\"entryid\": ", found + 1))
      ++count;
    return count;
  };
  auto command = [store, tree](int row, UINT id) {  // returns once the command and its dialogs have ended
    SendMessageA(tree, LB_SETCURSEL, row, 0);
    SendMessageA(store, WM_COMMAND, id, 0);
  };

  command(0, ID_CREATE_FOLDER);
  EXPECT_EQ(messagesIn("\\\\KEEP"), 0);
  ASSERT_EQ(SendMessageA(tree, LB_GETCOUNT, 0, 0), 5);  // the rows: root, IN-TRAY, KEEP, OUT-TRAY, SENT

  // Side by side, then both lines dragged by the mouse from the list onto the folder's row.
  SendMessageA(FindWindowExA(window, nullptr, "MDIClient", nullptr), WM_MDITILE, MDITILE_VERTICAL, 0);
  // Real input goes to whatever window is under the cursor: the client stands above other test programs' windows.
  // On a loaded machine the client can meet the press only once the button is up again, which makes a click:
  // the drag is then tried again.
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  POINT from = driver::ListRowPoint(lines, 0), onto = driver::ListRowPoint(tree, 2);
  int kept = -1;
  for (int attempt = 0; attempt < 3 && kept != 2; ++attempt) {
    SendMessageA(lines, LB_SETSEL, TRUE, -1);
    driver::DragWithMouse(from, {{from.x, from.y + 40}, {(from.x + onto.x) / 2, onto.y}, onto}, 300);
    for (DWORD began = GetTickCount(); GetTickCount() - began < 10000 && kept != 2; Sleep(300))
      kept = messagesIn("\\\\KEEP");
  }
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(messagesIn("\\\\IN-TRAY"), 0);

  command(2, ID_RENAME_FOLDER);
  EXPECT_EQ(messagesIn("\\\\KEEP"), -1);
  EXPECT_EQ(messagesIn("\\\\KEPT"), 2);
  command(2, ID_DELETE_FOLDER);
  EXPECT_EQ(messagesIn("\\\\KEPT"), -1);
  EXPECT_EQ(messagesIn("\\\\IN-TRAY"), 0);

  CloseAndWait(client, window);
}

}  // namespace

// A message with a file, sent to one's own address, comes back; opened in a read window it is replied to
// with its text quoted and forwarded with a second file; both go out through SMTP.DLL and come back through
// POP3, each file's bytes whole (MAPIDUMP's SHA-256 of each attachment).
TEST_F(Postdesk, AMessageWithAFileIsRepliedToAndForwardedAndEachFileComesBackWhole) {
  std::string failed;
  ASSERT_TRUE(programs_.Copy(CORVAN_BIN_DIR, {"SMTP.DLL"}, failed)) << failed;
  SendAndFetchAs("postdeskreply");
  std::string settings = profile_.substr(0, profile_.find_last_of('\\') + 1) + "CORVANUI.INI";
  WritePrivateProfileStringA("reply_defaults", "include_marker", ">", settings.c_str());
  std::string plan = folder_ + "plan.txt", ticket = folder_ + "ticket.bin", bytes;
  for (int i = 0; i < 40000; ++i) bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);  // more than goes by value
  std::ofstream(plan, std::ios::binary) << "the plan\r\n";
  std::ofstream(ticket, std::ios::binary) << bytes;
  auto sha256 = [](const std::string& data) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    char hex[2 * SHA256_DIGEST_LENGTH + 1];
    for (int i = 0; i < SHA256_DIGEST_LENGTH; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return std::string(hex);
  };

  modal::Script script;  // the client takes its steps from the environment it inherits, in this order
  script.Loop("Open").Answer(IDOK, plan);
  script.Dialog(IDD_NEW_ADDRESS).Press(IDC_USE_IT);  // the address as typed; the mail that comes back adds it
  script.Loop("Open").Answer(IDOK, ticket);          // to the book, where the reply and the forward find it
  ChildProcess client;
  ASSERT_TRUE(Start(client, "/n anne"));
  HWND window = driver::WaitForTopWindow(kTitle, kStartMs, client.Id());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WaitForChildTitle(window, kInTrayTitle, kStartMs), std::string(kInTrayTitle) + "  0 Messages");
  HWND mdi = FindWindowExA(window, nullptr, "MDIClient", nullptr);
  auto setText = [](HWND control, const char* text) {
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  };
  auto waitForMessages = [window](const char* count) {
    return InTrayTitleHolding(window, count, 90000, true).find(count) != std::string::npos;
  };

  SendMessageA(window, WM_COMMAND, ID_NEW_MESSAGE, 0);
  HWND compose = GetWindow(mdi, GW_CHILD);
  ASSERT_NE(compose, nullptr);
  setText(GetDlgItem(compose, kComposeTo), "postdeskreply@corvan.test");
  setText(GetDlgItem(compose, kComposeSubject), "Travel");
  setText(GetDlgItem(compose, 0xE900), "Here is the plan.");
  SendMessageA(GetDlgItem(compose, kComposeAttach), BM_CLICK, 0, 0);
  SendMessageA(GetDlgItem(compose, kComposeSend), BM_CLICK, 0, 0);
  ASSERT_TRUE(driver::WaitUntilGone(compose, 30000));
  ASSERT_TRUE(waitForMessages("  1 Messages"));

  HWND inTray = driver::FindMdiChild(window, kInTrayTitle);
  HWND lines = GetDlgItem(inTray, IDC_MESSAGE_LIST);
  SendMessageA(lines, LB_SETSEL, TRUE, 0);
  SendMessageA(lines, LB_SETCARETINDEX, 0, 0);
  PostMessageA(lines, WM_KEYDOWN, VK_RETURN, 0);
  HWND reader = nullptr;
  for (DWORD began = GetTickCount(); !reader && GetTickCount() - began < 30000; Sleep(100))
    if (HWND child = GetWindow(mdi, GW_CHILD); child && driver::WindowText(child) == "Travel") reader = child;
  ASSERT_NE(reader, nullptr);

  // The reply goes to the sender, with the text quoted.
  SendMessageA(reader, WM_COMMAND, ID_REPLY_SENDER_INCLUDE, 0);
  compose = GetWindow(mdi, GW_CHILD);
  ASSERT_NE(compose, reader);
  EXPECT_EQ(driver::ControlText(GetDlgItem(compose, kComposeSubject)), "Re: Travel");
  EXPECT_NE(driver::ControlText(GetDlgItem(compose, kComposeTo)), "");
  EXPECT_EQ(driver::ControlText(GetDlgItem(compose, 0xE900)), "> Here is the plan.\r\n\r\n");
  setText(GetDlgItem(compose, kComposeTo), "postdeskreply@corvan.test");
  SendMessageA(GetDlgItem(compose, kComposeSend), BM_CLICK, 0, 0);
  ASSERT_TRUE(driver::WaitUntilGone(compose, 30000));

  SendMessageA(reader, WM_COMMAND, ID_FORWARD, 0);
  compose = GetWindow(mdi, GW_CHILD);
  ASSERT_NE(compose, reader);
  EXPECT_EQ(driver::ControlText(GetDlgItem(compose, kComposeSubject)), "Travel");
  setText(GetDlgItem(compose, kComposeTo), "postdeskreply@corvan.test");
  SendMessageA(GetDlgItem(compose, kComposeAttach), BM_CLICK, 0, 0);
  SendMessageA(GetDlgItem(compose, kComposeSend), BM_CLICK, 0, 0);
  ASSERT_TRUE(driver::WaitUntilGone(compose, 30000));
  EXPECT_TRUE(waitForMessages("  3 Messages"));

  std::string dump = Dump();
  EXPECT_NE(dump.find("\"Re: Travel\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("> Here is the plan."), std::string::npos) << dump;
  // The plan of the first message and the ticket of the forward (a forward carries none of the original's
  // attachments).
  EXPECT_NE(dump.find("\"sha256\": \"" + sha256("the plan\r\n") + "\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"sha256\": \"" + sha256(bytes) + "\""), std::string::npos) << dump;
  CloseAndWait(client, window);
}
