/*
 * Runs the client's shell inside the test process, each test on a program folder of its own. SetUp
 * fills the folder and makes the user, Start initialises the one global application object,
 * FinishStartup makes the idle calls that a message loop would make, and Close or TearDown ends
 * the client again. TestParts hands the application its store window, compose document and command
 * target, which mostly count what is asked of them. Those counters and the application's strings
 * belong to the process, and nothing here sets them back, so a test that expects exact counts
 * relies on their starting at zero.
 */
#include "client_program.h"

#include "resource.h"
#include "window_driver.h"

#include <fstream>
#include <sstream>

int CTestStoreWindow::made = 0;
int CTestStoreWindow::placementsLoaded = 0;
int CTestStoreWindow::placementsSaved = 0;
int CTestStoreWindow::inTrayOpened = 0;
int CTestStoreWindow::treeFontsDeleted = 0;
int CTestStoreWindow::newMail = 0;

BEGIN_MESSAGE_MAP(CTestStoreWindow, CStoreWindowBase)
ON_WM_CREATE()
END_MESSAGE_MAP()

// As the real store window: the store of the table's first row, opened for writing, and its receive folder.
int CTestStoreWindow::OnCreate(LPCREATESTRUCTA cs) {
  // The window itself must exist first. Any -1 returned from here makes Windows give up the
  // creation.
  if (CStoreWindowBase::OnCreate(cs) == -1) return -1;
  // Counted before the store is opened, so a window whose store fails to open counts too.
  ++made;
  LPMAPITABLE table = nullptr;
  LPSRowSet rows = nullptr;
  if (MapiSession->GetMsgStoresTable(0, &table) != S_OK) return -1;
  if (table->QueryRows(1, 0, &rows) == S_OK && rows->cRows == 1) {
    // The entry ID is looked up by its tag, because no column set was asked for and its place in
    // the row is not fixed.
    for (ULONG v = 0; v < rows->aRow[0].cValues; ++v) {
      const SPropValue& id = rows->aRow[0].lpProps[v];
      if (id.ulPropTag == PR_STORE_TABLE_ENTRYID)
        MapiSession->OpenMsgStore(0, 0, id.Value.bin.cb, reinterpret_cast<LPENTRYID>(id.Value.bin.lpb), nullptr,
                                  MDB_WRITE, &CurrentStore);
    }
    // MAPI allocates the properties of each row apart from the row set, so they take a call of
    // their own, made while the row set that points to them still exists.
    Mapi.freeBuffer(rows->aRow[0].lpProps);
  }
  if (rows) Mapi.freeBuffer(rows);
  table->Release();
  // One test covers an empty table, a row without an entry ID and a failed open, since none of
  // them sets CurrentStore.
  if (!CurrentStore) return -1;
  // MAPI allocates the folder's entry ID; this window owns it until its destructor.
  CurrentStore->GetReceiveFolder(nullptr, 0, &receiveLength_, &receiveId_);
  CurrentStore->RegisterNotification(receiveLength_, receiveId_, fnevNewMail, CountNewMail, this, &connection_);
  return 0;
}

CTestStoreWindow::~CTestStoreWindow() {
  // The registration names this window as its context, so it is released before the window's
  // memory goes.
  if (connection_) connection_->Release();
  // The function pointer is tested as well as the ID, so nothing is called through a null pointer.
  if (receiveId_ && Mapi.freeBuffer) Mapi.freeBuffer(receiveId_);
}

LONG STDMETHODCALLTYPE CTestStoreWindow::CountNewMail(LPVOID, ULONG count, LPNOTIFICATION) {
  // One call may carry several notifications: a call with a count of 3 adds 3.
  newMail += static_cast<int>(count);
  return 0;
}

IMPLEMENT_DYNCREATE(CTestComposeDoc, CDocument)

int CTestComposeDoc::newMessagesStarted = 0;

BEGIN_MESSAGE_MAP(CTestCommands, CCmdTarget)
ON_COMMAND(ID_SET_TAB_STOPS, OnSetTabStops)
END_MESSAGE_MAP()

namespace {

// Globals of one source file are constructed in the order they stand in, so this one must stay
// above theApp, whose constructor passes its address on through TestParts.
CTestCommands g_commands;

ClientParts TestParts() {
  ClientParts parts;
  parts.newStoreWindow = []() -> CStoreWindowBase* { return new CTestStoreWindow; };
  // The name is read at the moment of the call, so a test may change chosenStore between two
  // choices.
  parts.chooseMessageStore = [](CWnd*, int, int) { return CString(ShellApp().chosenStore.c_str()); };
  parts.compose = {RUNTIME_CLASS(CTestComposeDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CEditView)};
  parts.startNewMessage = [](CDocument* compose) {
    if (compose->IsKindOf(RUNTIME_CLASS(CTestComposeDoc))) ++CTestComposeDoc::newMessagesStarted;
  };
  parts.commandTargets.push_back(&g_commands);
  return parts;
}

CShellTestApp theApp;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

CShellTestApp::CShellTestApp() : CMailApp(TestParts()) {}

CShellTestApp& ShellApp() { return theApp; }

CTestCommands& TestCommands() { return g_commands; }

CMainWindow* CShellTestApp::NewMainWindow() {
  CMainWindow* window = CMailApp::NewMainWindow();
  // Set after the base call, so the test's folder stands whatever that call left there, and
  // MAPI.DLL is looked for in it.
  AppDirectory = programFolder.c_str();
  return window;
}

void CShellTestApp::WinHelp(DWORD_PTR data, UINT command) {
  helpCalls += std::to_string(command) + ":";
  // With this command the data is a pointer to the search text, which is logged in quotes;
  // otherwise it is logged as a number. An empty search gives 261:"" and a context call 1:768.
  if (command == HELP_PARTIALKEY)
    helpCalls += "\"" + std::string(reinterpret_cast<const char*>(data)) + "\"";
  else
    helpCalls += std::to_string(data);
  helpCalls += std::string(" ") + m_pszHelpFilePath + "\n";
}

void PumpPending() { driver::DispatchPending(); }

void ClientProgram::SetUp() {
  programs_ = std::make_unique<ProgramFolder>("client_");
  folder_ = programs_->path();
  std::string failed;
  ASSERT_TRUE(programs_->Copy(CORVAN_BIN_DIR, ProgramFolder::ClientFiles(), failed)) << failed;
  ASSERT_NE(programs_->MakeUser("anne"), "");
  ProfileKey("Transports", "NumberOfTransports", "0");  // no spooler unless a test names a transport
  ShellApp().programFolder = folder_;
}

void ClientProgram::TearDown() {
  // A test that closed the client itself, or whose start failed, has no main window left and is
  // not closed twice.
  if (TheMainWindow) Close();
  // Windows does not delete the file of a loaded DLL, so the library has to go before its folder.
  UnloadMapiDll();
  programs_.reset();
}

void ClientProgram::UseTestMapi(const char* library) {
  // The real library is moved aside first because the test library takes its name. Call this
  // before Start, which loads whatever then bears that name.
  ASSERT_TRUE(MoveFileA((folder_ + "MAPI.DLL").c_str(), (folder_ + "REALMAPI.DLL").c_str()));
  ASSERT_TRUE(CopyFileA(library, (folder_ + "MAPI.DLL").c_str(), FALSE)) << library;
}

void ClientProgram::ProfileKey(const char* section, const char* key, const char* value) {
  WritePrivateProfileStringA(section, key, value, (folder_ + "anne\\user.prf").c_str());
}

void ClientProgram::Setting(const char* section, const char* key, const char* value) {
  WritePrivateProfileStringA(section, key, value, SettingsPath().c_str());
}

std::string ClientProgram::SettingsText() { return ReadWhole(SettingsPath()); }

BOOL ClientProgram::Start(const char* commandLine, int show) {
  // The fixture keeps its own copy, so the pointer given to InitModule stays valid after this
  // returns.
  commandLine_ = commandLine;
  CShellTestApp& app = ShellApp();
  app.InitModule(::GetModuleHandleA(nullptr), commandLine_.c_str(), show);
  return app.InitInstance();
}

bool ClientProgram::FinishStartup() {
  CShellTestApp& app = ShellApp();
  DWORD start = GetTickCount();
  for (LONG count = 0;; ++count) {
    PumpPending();
    if (!app.OnIdle(count)) return true;
    // The unsigned difference stays right even when the tick count wraps round to zero.
    if (GetTickCount() - start > 15000) return false;
  }
}

void ClientProgram::Close() {
  CShellTestApp& app = ShellApp();
  if (TheMainWindow) TheMainWindow->SendMessage(WM_CLOSE);
  PumpPending();
  // No Run loop returns here to end the application, so ExitInstance is called by hand, after the
  // messages left over from closing.
  app.ExitInstance();
}
