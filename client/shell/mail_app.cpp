/*
 * Runs the program from start to exit and opens its document windows. InitInstance allows one
 * instance, registers the window kinds found in parts_, creates the main window and the splash and
 * loads the settings. OnIdle later removes the splash and opens the default store, and
 * ExitInstance saves the settings and frees what the start acquired. The splash window and
 * started_ carry the progress between these steps. Commands and other windows open documents
 * through Open, which copes with a kind that was not registered.
 */
#include "mail_app.h"

#include "about_box.h"
#include "boxes.h"
#include "client_state.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "resource.h"
#include "settings_file.h"
#include "startup_timing.h"

BEGIN_MESSAGE_MAP(CMailApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
ON_COMMAND(ID_HELP_SEARCH, OnHelpSearch)
ON_COMMAND(ID_HELP_HOW_TO, OnHowTo)
END_MESSAGE_MAP()

namespace {

const char kHelpFile[] = "CORVAN.HLP";
// Win32 hands every program no previous instance: a running client holds this mutex.
const char kInstanceMutex[] = "Mail Corvan POSTDESK instance";
const long kHowToContext = 768;

}  // namespace

CMailApp::CMailApp(ClientParts parts) : parts_(std::move(parts)) {}

CMainWindow* CMailApp::NewMainWindow() { return new CMainWindow; }

// The handle is kept until ExitInstance, because the mutex must exist as long as the program runs.
// If it cannot be created at all, the answer is also true and the start ends.
bool CMailApp::AnotherInstanceRuns() {
  instanceMutex_ = ::CreateMutexA(nullptr, FALSE, kInstanceMutex);
  // GetLastError must be read straight after CreateMutex: a valid handle comes back even when the
  // mutex already existed.
  if (instanceMutex_ && ::GetLastError() != ERROR_ALREADY_EXISTS) return false;
  if (instanceMutex_) ::CloseHandle(instanceMutex_);
  instanceMutex_ = nullptr;
  return true;
}

// Null, blanks and tabs count as empty; one other character makes the answer false.
bool CMailApp::CommandLineEmpty(const char* text) {
  for (const char* at = text ? text : ""; *at; ++at)
    if (*at != ' ' && *at != '\t') return false;
  return true;
}

void CMailApp::RegisterTemplates() {
  struct Kind {
    UINT id;
    const ClientParts::WindowClasses& classes;
    CMultiDocTemplate** kept;
  };
  const Kind kinds[] = {{IDR_FORM, parts_.form, &formTemplate_},
                        {IDR_SIGNATURE, parts_.signature, &signatureTemplate_},
                        {IDR_READ, parts_.read, &readTemplate_},
                        {IDR_COMPOSE, parts_.compose, &composeTemplate_}};
  for (const Kind& kind : kinds) {
    // A kind needs all three classes. Otherwise its template is not created, and Open returns null
    // for it.
    if (!kind.classes.document || !kind.classes.frame || !kind.classes.view) continue;
    *kind.kept = new CMultiDocTemplate(kind.id, kind.classes.document, kind.classes.frame, kind.classes.view);
    // The application owns the template from here on and deletes it; the kept pointer only borrows
    // it.
    AddDocTemplate(*kind.kept);
  }
}

BOOL CMailApp::InitInstance() {
  m_pszHelpFilePath = kHelpFile;  // found on WinHelp's own search path
  // Comes before the windows and settings, so a second start touches neither. After a FALSE the
  // framework still calls ExitInstance, which finds started_ unset and saves nothing.
  if (AnotherInstanceRuns()) {
    InfoBox(IDS_ALREADY_RUNNING);
    return FALSE;
  }
  LoadStdProfileSettings();
  SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
  RegisterTemplates();
  for (const char*& name : windowClass_)
    name = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                               reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));

  TheMainWindow = NewMainWindow();
  if (!TheMainWindow->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
    TheMainWindow = nullptr;  // the failed frame has deleted itself
    UnloadMapiDll();
    return FALSE;
  }
  // The frame exists at this point but there is no session, so the program does not go on.
  if (!MapiSession) {
    UnloadMapiDll();
    return FALSE;
  }
  // Must run before RestorePlacement shows the main window; the other settings wait until the
  // splash exists.
  for (auto load : parts_.loadShowCommands) load();

  m_pMainWnd = TheMainWindow;
  int startShow = m_nCmdShow;
  // The framework's show value is hidden during the start. The real one goes to RestorePlacement
  // and is put back at the end.
  m_nCmdShow = SW_HIDE;
  TheMainWindow->RestorePlacement(startShow);
  TheMainWindow->UpdateWindow();

  // A minimized start or one with a command line shows neither the splash nor the waiting text.
  bool announce = !TheMainWindow->IsIconic() && CommandLineEmpty(m_lpCmdLine);
  if (announce) {
    BeginWaitCursor();
    TheMainWindow->SetStatusText(IDS_PLEASE_WAIT);
    EndWaitCursor();
  }
  // Created even when it stays hidden: OnIdle takes its window as the sign that the start is not
  // finished, and without it the default store would not be opened.
  splash_.Create(TheMainWindow);
  if (announce && splash_.m_hWnd) {
    splash_.ShowWindow(SW_SHOW);
    splash_.UpdateWindow();
    BeginWaitCursor();
    TheMainWindow->SetStatusText(IDS_PLEASE_WAIT);
    EndWaitCursor();
  }
  // Taken before the settings load, so the time they need counts towards the 2500 ms.
  splashStart_ = ::GetTickCount();
  for (auto load : parts_.loadSettings) load();
  // Set only after every loader has run, so that ExitInstance never saves settings that were not
  // loaded.
  started_ = true;
  m_nCmdShow = startShow;
  return TRUE;
}

// The splash stands at least 2500 ms; the first idle time after that removes it and opens the default store.
// While it waits, idle time sleeps until a message comes or the time is up, rather than spinning.
BOOL CMailApp::OnIdle(LONG count) {
  BOOL more = CWinApp::OnIdle(count);
  // The framework's own idle work goes first; the splash is looked at only when none is left.
  if (more) return more;
  if (!splash_.m_hWnd) return more;
  DWORD now = ::GetTickCount();
  if (!SplashHasStood(splashStart_, now)) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, SplashRemaining(splashStart_, now), QS_ALLINPUT);
    // Asks for another idle call. With 0 the loop would block until a message came, and the splash
    // could stand far beyond its time.
    return TRUE;
  }
  splash_.DestroyWindow();
  if (!TheMainWindow) return 0;
  TheMainWindow->UpdateWindow();
  m_pMainWnd = TheMainWindow;
  // A missing key counts as 1. Any stored number other than 1 leaves the store closed.
  if (ReadSettingInt("environment", "auto_intray", 1) == 1) {
    TheMainWindow->OpenStoreAtStartup();
    TheMainWindow->UpdateWindow();
  }
  return 0;
}

// A start that ended early (a second instance, a failed logon) saves nothing: its settings were never read.
int CMailApp::ExitInstance() {
  if (started_)
    for (auto save : parts_.saveSettings) save();
  started_ = false;
  // The program can end before the idle step has removed the splash.
  if (splash_.m_hWnd) splash_.DestroyWindow();
  // The in-process spooler's code may have been on the stack when the main window went: MAPI.DLL is freed
  // once the message loop has ended.
  UnloadMapiDll();
  // Releases the name, so that the next start is not taken for a second instance.
  if (instanceMutex_) ::CloseHandle(instanceMutex_);
  instanceMutex_ = nullptr;
  return CWinApp::ExitInstance();
}

void CMailApp::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}

void CMailApp::OnHelpContents() { WinHelp(0, HELP_INDEX); }

void CMailApp::OnHelpSearch() { WinHelp(reinterpret_cast<DWORD_PTR>(""), HELP_PARTIALKEY); }

void CMailApp::OnHowTo() { WinHelp(kHowToContext, HELP_CONTEXT); }

void CMailApp::HelpContext(long id) { WinHelp(static_cast<DWORD_PTR>(id), HELP_CONTEXT); }

CDocument* CMailApp::Open(CMultiDocTemplate* docTemplate, const char* path) {
  // A null path makes the framework create a new untitled document; a null result means no window
  // was opened.
  return docTemplate ? docTemplate->OpenDocumentFile(path) : nullptr;
}

CDocument* CMailApp::NewReadWindow() { return Open(readTemplate_, nullptr); }
CDocument* CMailApp::NewCompose() { return Open(composeTemplate_, nullptr); }
CDocument* CMailApp::OpenCompose(const char* path) { return Open(composeTemplate_, path); }
bool CMailApp::StartReply(const CString& title, LPMESSAGE original, UINT command) {
  // CanReply is asked first, so that no empty compose window is left behind when replies are not
  // available.
  CDocument* compose = CanReply() ? NewCompose() : nullptr;
  if (!compose) return false;
  compose->SetTitle(title);
  // The title is set before the part fills the window. The message is passed on without taking or
  // releasing a reference here, so the caller's reference stays its own.
  parts_.startReply(compose, original, command);
  return true;
}

CDocument* CMailApp::NewSignature() { return Open(signatureTemplate_, nullptr); }
CDocument* CMailApp::OpenSignature(const char* path) { return Open(signatureTemplate_, path); }
CDocument* CMailApp::NewForm() { return Open(formTemplate_, nullptr); }
CDocument* CMailApp::OpenForm(const char* path) { return Open(formTemplate_, path); }
