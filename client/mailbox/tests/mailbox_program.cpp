/*
 * Runs the client inside a test: a fresh program folder and user are made first, then the
 * application object is driven through its start, store window and exit. The application object is
 * shared by the tests of a program, so what a test leaves in it is set anew in SetUp. The list and
 * tree helpers read the client's windows, while the message helpers change the store through MAPI
 * behind those windows. They need a started client with its store open.
 */
#include "mailbox_program.h"

#include <fstream>
#include <sstream>

#include "mailbox_app.h"
#include "window_driver.h"

namespace {

// The program's application object (mailbox_test_app.cpp, or a program's own with more parts).
CMailboxApp& TheApp() { return *static_cast<CMailboxApp*>(AfxGetApp()); }

}  // namespace

void PumpPending() { driver::DispatchPending(); }

void MailboxProgram::SetUp() {
  programs_ = std::make_unique<ProgramFolder>("mailbox_");
  folder_ = programs_->path();
  std::string failed;
  // A failed ASSERT ends SetUp and skips the test body, but TearDown still runs.
  ASSERT_TRUE(programs_->Copy(CORVAN_BIN_DIR, ProgramFolder::ClientFiles(), failed)) << failed;
  ASSERT_NE(programs_->MakeUser("anne"), "");
  // No transport by default; UseTestTransport writes 1 over this count.
  WritePrivateProfileStringA("Transports", "NumberOfTransports", "0", (folder_ + "anne\\user.prf").c_str());
  TheApp().programFolder = folder_;
  // The application object outlives the test, so the calls of the test before would still be here.
  TheApp().helpCalls.clear();
  Setting("environment", "auto_intray", "0");  // the tests open the store themselves, without the splash's wait
}

std::string MailboxProgram::UseTestTransport() {
  std::string failed;
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
  EXPECT_TRUE(programs_->Copy(".", {"TESTXP.DLL"}, failed)) << failed;
  std::string mailbox = folder_ + "mailbox", outbox = folder_ + "outbox", profile = folder_ + "anne\\user.prf";
  CreateDirectoryA(mailbox.c_str(), nullptr);
  CreateDirectoryA(outbox.c_str(), nullptr);
  const char* keys[][3] = {{"Transports", "NumberOfTransports", "1"},
                           {"Transports", "Transport1", "TestTransport"},
                           {"TestTransport", "DLLName", "TESTXP.DLL"},
                           {"TestTransport", "Mailbox", mailbox.c_str()},
                           {"TestTransport", "Outbox", outbox.c_str()}};
  for (auto& key : keys) WritePrivateProfileStringA(key[0], key[1], key[2], profile.c_str());
  return mailbox;
}

void MailboxProgram::TearDown() {
  // The order matters: the client closes while MAPI is still loaded, and the program folder object
  // goes last, once the DLL taken from it is unloaded.
  if (TheMainWindow) Close();
  UnloadMapiDll();
  programs_.reset();
}

void MailboxProgram::Setting(const char* section, const char* key, const char* value) {
  WritePrivateProfileStringA(section, key, value, SettingsPath().c_str());
}

// Binary mode keeps the line ends as they are in the file. A missing file gives an empty text.
std::string MailboxProgram::SettingsText() {
  std::ifstream in(SettingsPath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

BOOL MailboxProgram::Start(bool openStore) {
  // Held in a member so that the pointer given to InitModule stays valid after Start returns.
  commandLine_ = "/n anne";
  TheApp().InitModule(::GetModuleHandleA(nullptr), commandLine_.c_str(), SW_SHOWNORMAL);
  if (!TheApp().InitInstance()) return FALSE;
  // Taken down by hand, since the store is opened here directly and not after the splash's wait.
  TheApp().Splash().DestroyWindow();
  if (openStore) TheMainWindow->OpenStoreAtStartup();
  PumpPending();
  return TRUE;
}

void MailboxProgram::Close() {
  if (TheMainWindow) TheMainWindow->SendMessage(WM_CLOSE);
  PumpPending();
  // Runs even when there was no main window to close.
  TheApp().ExitInstance();
}

std::string MailboxProgram::HelpCalls() { return TheApp().helpCalls; }

CMStoreWindow* MailboxProgram::Store() {
  return TheMainWindow ? dynamic_cast<CMStoreWindow*>(TheMainWindow->StoreWindow()) : nullptr;
}

std::vector<std::string> MailboxProgram::TreeRows() {
  std::vector<std::string> rows;
  if (CMStoreWindow* store = Store())
    for (int r = 0; r < store->Tree().GetCount(); ++r) rows.push_back(store->Tree().RowText(r).str());
  return rows;
}

CString MailboxProgram::Title(CWnd* window) {
  CString title;
  if (window) window->GetWindowText(title);
  return title;
}

CMessageList* MailboxProgram::ListOf(const char* path) {
  // The closing " - " ends the path, so "MAIL" does not find the list of a folder "MAILBOX".
  std::string wanted = std::string(Title(Store())) + " : " + path + " - ";
  HWND client = ::FindWindowExA(TheMainWindow->m_hWnd, nullptr, "MDIClient", nullptr);
  for (HWND child = ::GetWindow(client, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    // Gives null for a child that has no lasting CWnd object, and the cast gives null for other
    // kinds of window.
    auto* list = dynamic_cast<CMessageList*>(CWnd::FromHandlePermanent(child));
    if (list && std::string(Title(list)).rfind(wanted, 0) == 0) return list;
  }
  return nullptr;
}

// An empty name gives the root itself. Otherwise folders at every depth are searched by display
// name alone, within the first 100 rows, and the first match wins; null if there is none.
LPMAPIFOLDER MailboxProgram::Folder(const char* name) {
  LPMAPIFOLDER root = Store()->OpenFolderAt(0);
  if (!*name) return root;
  LPMAPITABLE table = nullptr;
  LPMAPIFOLDER found = nullptr;
  root->GetHierarchyTable(CONVENIENT_DEPTH, &table);
  // The column order fixes the indexes below: values[0] is the name, values[1] the entry
  // identifier.
  SizedSPropTagArray<2> columns = {2, {PR_DISPLAY_NAME, PR_ENTRYID}};
  table->SetColumns(columns.get(), 0);
  LPSRowSet rows = nullptr;
  table->QueryRows(100, 0, &rows);
  for (ULONG r = 0; r < rows->cRows; ++r) {
    const SPropValue* values = rows->aRow[r].lpProps;
    if (!found && std::string(values[0].Value.lpszA) == name) {
      ULONG type = 0;
      root->OpenEntry(values[1].Value.bin.cb, reinterpret_cast<LPENTRYID>(values[1].Value.bin.lpb), nullptr,
                      MAPI_MODIFY, &type, reinterpret_cast<LPUNKNOWN*>(&found));
    }
    // Each row's properties are a separate allocation, so the loop runs on after a match to free
    // them all. The identifier points into them and is used before this.
    Mapi.freeBuffer(rows->aRow[r].lpProps);
  }
  Mapi.freeBuffer(rows);
  table->Release();
  root->Release();
  return found;
}

std::string MailboxProgram::AddMessage(const char* folderName, const char* subject, const char* sender) {
  LPMAPIFOLDER folder = Folder(folderName);
  if (!folder) return "";
  LPMESSAGE message = nullptr;
  folder->CreateMessage(nullptr, 0, &message);
  SPropValue values[3] = {};
  values[0].ulPropTag = PR_SUBJECT;
  values[0].Value.lpszA = const_cast<char*>(subject);
  values[1].ulPropTag = PR_SENDER_NAME;
  values[1].Value.lpszA = const_cast<char*>(sender);
  values[2].ulPropTag = PR_CLIENT_SUBMIT_TIME;
  // Units of 100 nanoseconds counted from 1970, not from 1601 as in a FILETIME: divided by
  // 10,000,000 this is 1,700,000,000 seconds.
  uint64_t when = 17000000000000000ULL;  // 14 Nov 2023, as the engine stores times
  values[2].Value.ft = {DWORD(when), DWORD(when >> 32)};
  message->SetProps(3, values, nullptr);
  // The message must stay usable after the save, because its entry identifier is read from it
  // next.
  message->SaveChanges(KEEP_OPEN_READWRITE);
  folder->Release();
  return EntryIdOfReleased(message);
}

std::string MailboxProgram::EntryIdOfReleased(LPMESSAGE message) {
  SizedSPropTagArray<1> idTag = {1, {PR_ENTRYID}};
  ULONG count = 0;
  LPSPropValue id = nullptr;
  message->GetProps(idTag.get(), &count, &id);
  // Built with its length, as an identifier is binary and may hold zero bytes; copied before the
  // buffer is freed.
  std::string bytes(reinterpret_cast<const char*>(id[0].Value.bin.lpb), id[0].Value.bin.cb);
  Mapi.freeBuffer(id);
  message->Release();
  return bytes;
}

void MailboxProgram::DeleteMessage(const char* folderName, const std::string& id) {
  LPMAPIFOLDER folder = Folder(folderName);
  // Points into the caller's string without copying, so id must live through the call.
  SBinary entry = {static_cast<ULONG>(id.size()), reinterpret_cast<LPBYTE>(const_cast<char*>(id.data()))};
  ENTRYLIST list = {1, &entry};
  folder->DeleteMessages(&list, 0, nullptr, 0, nullptr);
  folder->Release();
}

void MailboxProgram::MarkRead(const std::string& id, bool read) {
  ULONG type = 0;
  LPMESSAGE message = nullptr;
  CurrentStore->OpenEntry(static_cast<ULONG>(id.size()), reinterpret_cast<LPENTRYID>(const_cast<char*>(id.data())),
                          nullptr, MAPI_MODIFY, &type, reinterpret_cast<LPUNKNOWN*>(&message));
  // Zero sets the message read; SETREAD_CLEAR makes it unread again.
  message->SetReadFlag(read ? 0 : SETREAD_CLEAR);
  message->Release();
}
