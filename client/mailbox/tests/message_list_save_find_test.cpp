// Saving selected messages as text into real files, with the deletion that may follow, and finding messages
// by subject, sender, date and whole text, with the progress box and its Cancel.
#include <fstream>
#include <sstream>

#include "list_operations_fixture.h"
#include "mime_date.h"
#include "resource.h"

namespace {

using SavingAndFinding = ListOperations;

const uint64_t kWhen = 17000000000000000ULL;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return in ? text.str() : "<missing>";
}

std::string DateLine() {
  CMimeDate date(kWhen, false, false);
  char shown[20];
  std::snprintf(shown, sizeof shown, "%-19.19s", date.GetText());
  return std::string("Date: ") + shown + "\r\n\r\n";
}

// A message with the properties the text form takes; a null value leaves its property out.
void AddFull(LPMAPIFOLDER folder, const char* subject, const char* sender, const char* to, const char* body,
             bool dated = true) {
  LPMESSAGE message = nullptr;
  ASSERT_EQ(folder->CreateMessage(nullptr, 0, &message), S_OK);
  SPropValue values[5] = {};
  ULONG count = 0;
  auto text = [&](ULONG tag, const char* value) {
    if (!value) return;
    values[count].ulPropTag = tag;
    values[count++].Value.lpszA = const_cast<char*>(value);
  };
  text(PR_SUBJECT, subject);
  text(PR_SENDER_NAME, sender);
  text(PR_BODY, body);
  if (dated) {
    values[count].ulPropTag = PR_CLIENT_SUBMIT_TIME;
    values[count++].Value.ft = {DWORD(kWhen), DWORD(kWhen >> 32)};
  }
  message->SetProps(count, values, nullptr);
  if (to) {
    SPropValue recipient[2] = {};
    recipient[0].ulPropTag = PR_DISPLAY_NAME;
    recipient[0].Value.lpszA = const_cast<char*>(to);
    recipient[1].ulPropTag = PR_RECIPIENT_TYPE;
    recipient[1].Value.l = MAPI_TO;
    struct {
      ULONG type, count;
      ADRENTRY entry;
    } group = {MAPI_TO, 1, {1, 2, recipient}};
    struct {
      ULONG cComponents;
      LPADRLISTCOMP aComponents[1];
    } list = {1, {reinterpret_cast<LPADRLISTCOMP>(&group)}};
    EXPECT_EQ(message->ModifyRecipients(MODRECIP_ADD, reinterpret_cast<LPADRLIST>(&list)), S_OK);
  }
  message->SaveChanges(0);
  message->Release();
}

class SavedMessages : public SavingAndFinding {
 protected:
  CMessageList* Fill() {
    LPMAPIFOLDER inTray = Folder("IN-TRAY");
    AddFull(inTray, "Hello World", "Bob", "anne", "First body.\r\nSecond line.");
    AddFull(inTray, "HELLO again", "Alice", nullptr, "Nothing here.");
    AddFull(inTray, "other", "bobby", "carl", "A SECRET plan", false);
    inTray->Release();
    CMessageList* list = InTray();
    list->List().SetSel(-1, FALSE);
    return list;
  }
  std::string Saved(CMessageList* list, const std::string& path) {
    modal::Script script;
    script.Loop("Save As").Answer(IDOK, path);
    list->SendMessage(WM_COMMAND, ID_SAVE_AS_TEXT);
    EXPECT_EQ(script.Remaining(), "");
    return folder_ + "saved";
  }
};

TEST_F(SavedMessages, EachMessageIsWrittenAfterALineEndWithItsHeaderLines) {
  CMessageList* list = Fill();
  SelectOnly(list, {0, 2});
  Saved(list, folder_ + "saved");
  std::string expected = "\r\nFrom: Bob\r\nSubject: Hello World\r\nTo: anne\r\nCc: \r\n" + DateLine() +
                         "First body.\r\nSecond line." + "\r\nFrom: bobby\r\nSubject: other\r\nTo: carl\r\nCc: \r\n" +
                         "A SECRET plan";
  EXPECT_EQ(ReadAll(folder_ + "saved.txt"), expected);
  EXPECT_EQ(list->FormatMessageText(1, TRUE),
            "From: Alice\r\nSubject: HELLO again\r\nTo: \r\nCc: \r\n" + DateLine() + "Nothing here.");
  // The store gives every message its To and Cc texts, empty without such recipients.
  // A name with an extension keeps it; a dot in a folder name is not an extension.
  SelectOnly(list, {1});
  Saved(list, folder_ + "report.lst");
  EXPECT_NE(ReadAll(folder_ + "report.lst"), "<missing>");
  CreateDirectoryA((folder_ + "dir.old").c_str(), nullptr);
  Saved(list, folder_ + "dir.old\\report");
  EXPECT_NE(ReadAll(folder_ + "dir.old\\report.txt"), "<missing>");
  EXPECT_EQ(CountIn("IN-TRAY"), 3);  // folder_delete_prompt is 0 by default
}

TEST_F(SavedMessages, AFileThatCannotBeMadeIsReportedAndNothingIsDeleted) {
  Setting("environment", "folder_delete_prompt", "1");
  CMessageList* list = Fill();
  SelectOnly(list, {0});
  modal::Script script;
  script.Loop("Save As").Answer(IDOK, folder_ + "no such folder\\saved.txt");
  script.Box("Can't Create File").Caption("Error 1, in module Messlist").Press(IDOK);
  list->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(CountIn("IN-TRAY"), 3);
}

TEST_F(SavedMessages, TheDeletionThatFollowsTakesOnlyTheMessagesWritten) {
  Setting("environment", "folder_delete_prompt", "1");
  CMessageList* list = Fill();
  // Line 1's record names a message the store does not have.
  CMessageEntry* entry = list->List().Entry(1);
  reinterpret_cast<BYTE*>(entry->EntryId())[entry->EntryIdLength() - 1] ^= 0x5A;
  SelectOnly(list, {0, 1, 2});
  modal::Script script;
  script.Loop("Save As").Answer(IDOK, folder_ + "saved");
  script.Box("Mapi No such Message").Caption("Error 2, in module Messlist").Press(IDOK);
  script.Dialog("CONFIRM_BOX").Press(IDOK);
  list->SendMessage(WM_COMMAND, ID_SAVE_AS_TEXT);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Subjects(list), std::vector<std::string>{"HELLO again"});
  EXPECT_EQ(CountIn("IN-TRAY"), 1);
  std::string saved = ReadAll(folder_ + "saved.txt");
  EXPECT_EQ(saved.find("\r\nFrom: Bob"), 0u);
  EXPECT_NE(saved.find("Hello World"), std::string::npos);
  EXPECT_EQ(saved.find("HELLO again"), std::string::npos);
}

struct FindCase {
  int kind;  // the radio button
  const char* text;
  const char* caseSensitive;
  std::vector<int> selected;
};

TEST_F(SavedMessages, FindSelectsTheLinesWhoseFieldHoldsTheText) {
  CMessageList* list = Fill();
  const FindCase cases[] = {
      {IDC_SEARCH_SUBJECT, "hello", "0", {0, 1}},  // any mix of cases
      {IDC_SEARCH_SUBJECT, "HELLO", "1", {1}},     // as typed
      {IDC_SEARCH_SUBJECT, "hello", "1", {}},      // nothing found: nothing stays selected
      {IDC_SEARCH_SENDER, "bob", "0", {0, 2}},     // the name shown in the first column
      {IDC_SEARCH_DATE, "Nov", "0", {0, 1}},       // the date as the list shows it; one line has none
      {IDC_SEARCH_DATE, "14", "0", {0, 1}},        // a day number
      {IDC_SEARCH_BODY, "alice", "0", {1}},        // the header lines are searched too
      {IDC_SEARCH_BODY, "secret PLAN", "1", {2}},  // always regardless of case
      {IDC_SEARCH_BODY, "second line", "0", {0}},
  };
  for (const FindCase& c : cases) {
    SelectOnly(list, {2});
    modal::Script script;
    script.Dialog("SEARCHTEXT")
        .Set(IDC_SEARCH_TEXT, c.text)
        .Set(c.kind, "1")
        .Set(IDC_SEARCH_CASE, c.caseSensitive)
        .Press(IDOK);
    list->SendMessage(WM_COMMAND, ID_EDIT_FIND);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(Selected(list), c.selected) << c.kind << " " << c.text << " " << c.caseSensitive;
    EXPECT_TRUE(TheMainWindow->IsWindowEnabled());
    EXPECT_STREQ(TheMainWindow->StatusText(), "Ready");
    EXPECT_EQ(::FindWindowA(nullptr, "Searching messages"), nullptr);
  }
  modal::Script cancelled;
  cancelled.Dialog("SEARCHTEXT").Press(IDCANCEL);
  SelectOnly(list, {2});
  list->SendMessage(WM_COMMAND, ID_EDIT_FIND);
  EXPECT_EQ(Selected(list), std::vector<int>{2});
}

// The progress box's Cancel, pressed as soon as the box stands: the search ends after the first line.
HHOOK g_hook = nullptr;
int g_dialogsMade = 0;

LRESULT CALLBACK CancelTheProgressBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    char name[16] = {};
    ::GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
    if (std::string(name) == "#32770" && ++g_dialogsMade == 2)  // the search dialog, then the progress box
      ::PostMessageA(reinterpret_cast<HWND>(wParam), WM_COMMAND, IDCANCEL, 0);
  }
  return ::CallNextHookEx(g_hook, code, wParam, lParam);
}

TEST_F(SavedMessages, CancelInTheProgressBoxKeepsWhatWasFound) {
  CMessageList* list = Fill();
  for (int kind : {IDC_SEARCH_SUBJECT, IDC_SEARCH_BODY}) {
    g_dialogsMade = 0;
    g_hook = ::SetWindowsHookExA(WH_CBT, CancelTheProgressBox, nullptr, ::GetCurrentThreadId());
    modal::Script script;
    script.Dialog("SEARCHTEXT").Set(IDC_SEARCH_TEXT, "").Set(kind, "1").Press(IDOK);
    list->SendMessage(WM_COMMAND, ID_EDIT_FIND);
    ::UnhookWindowsHookEx(g_hook);
    EXPECT_EQ(Selected(list), std::vector<int>{0}) << kind;
    EXPECT_TRUE(TheMainWindow->IsWindowEnabled());
  }
}

}  // namespace

namespace {

// While a long search runs the progress box counts on and the program's timers still fire.
int g_ticks = 0;
std::vector<std::string> g_progressTexts;

void CALLBACK WatchProgress(HWND, UINT, UINT_PTR, DWORD) {
  ++g_ticks;
  if (HWND box = ::FindWindowA(nullptr, "Searching messages")) {
    char text[64] = {};
    ::GetDlgItemTextA(box, IDC_PROGRESS_ITEM, text, sizeof text);
    if (g_progressTexts.empty() || g_progressTexts.back() != text) g_progressTexts.push_back(text);
  }
}

TEST_F(SavingAndFinding, FiveThousandMessagesAreSearchedAndSavedWhileTheWindowsAnswer) {
  const int kMessages = 5000;
  InTray()->SendMessage(WM_CLOSE);  // filled while no list follows it, then listed at once
  LPMAPIFOLDER inTray = Folder("IN-TRAY");
  for (int n = 0; n < kMessages; ++n) {
    std::string subject = "Message " + std::to_string(n);
    AddFull(inTray, subject.c_str(), "Bob", nullptr, "A body of a few words.\r\n");
  }
  inTray->Release();
  Store()->OpenInTray();
  auto* list = dynamic_cast<CMessageList*>(TheMainWindow->MDIGetActive());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->List().GetCount(), kMessages);

  g_ticks = 0;
  UINT_PTR timer = ::SetTimer(nullptr, 0, 20, WatchProgress);
  modal::Script find;
  find.Dialog("SEARCHTEXT").Set(IDC_SEARCH_TEXT, "few words").Set(IDC_SEARCH_BODY, "1").Press(IDOK);
  list->SendMessage(WM_COMMAND, ID_EDIT_FIND);
  ::KillTimer(nullptr, timer);
  EXPECT_EQ(list->List().GetSelCount(), kMessages);
  EXPECT_GT(g_ticks, 0);
  EXPECT_GT(g_progressTexts.size(), 1u);  // the box counted on between two ticks

  modal::Script save;
  save.Loop("Save As").Answer(IDOK, folder_ + "all");
  list->SendMessage(WM_COMMAND, ID_SAVE_AS_TEXT);
  std::string saved = ReadAll(folder_ + "all.txt");
  size_t messages = 0;
  for (size_t at = saved.find("\r\nFrom: Bob\r\n"); at != std::string::npos;
       at = saved.find("\r\nFrom: Bob\r\n", at + 1))
    ++messages;
  EXPECT_EQ(messages, static_cast<size_t>(kMessages));
}

}  // namespace
