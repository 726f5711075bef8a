/*
 * Keeps the module's application object and runs its message loop, its INI settings, its recent
 * file list and its document templates. The constructor puts the object in g_app, and InitModule
 * sets the names and the INI file that the profile methods read, so it comes before them. Run then
 * handles messages until WM_QUIT and returns the result of ExitInstance. Work on documents is
 * passed on to the templates in the order they were added.
 */
#include "fx_app.h"

#include "fx_doctemplate.h"
#include "fx_frame.h"
#include "fx_gdi.h"
#include "fx_ids.h"
#include "fx_menu.h"
#include "fx_module.h"
#include "fx_wnd.h"
#include "modal.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

namespace {
CWinApp* g_app = nullptr;  // this module's application object
const char kRecentFiles[] = "Recent File List";
}  // namespace

CWinApp* AfxGetApp() { return g_app; }

const char* AfxGetAppName() { return g_app && g_app->m_pszAppName ? g_app->m_pszAppName : ""; }

CWinApp::CWinApp(const char* appName) : appName_(appName) { g_app = this; }

CWinApp::~CWinApp() {
  // Another application object made later has taken over g_app, and its pointer must survive this
  // one's end.
  if (g_app == this) g_app = nullptr;
  if (dialogBrush_) ::DeleteObject(dialogBrush_);
  if (m_hDevMode) ::GlobalFree(m_hDevMode);
  if (m_hDevNames) ::GlobalFree(m_hDevNames);
}

void CWinApp::InitModule(HINSTANCE instance, const char* cmdLine, int cmdShow) {
  m_hInstance = instance;
  m_lpCmdLine = const_cast<char*>(cmdLine);
  m_nCmdShow = cmdShow;
  char path[MAX_PATH];
  ::GetModuleFileNameA(instance, path, sizeof path);
  CString modulePath(path);
  // C:\Apps\mail.exe gives "mail" here, then C:\Apps\mail.HLP as the help file and mail.INI as the
  // settings file. Without a backslash ReverseFind returns -1, and Mid(0) takes the whole path.
  exeName_ = modulePath.Mid(modulePath.ReverseFind('\\') + 1);
  if (exeName_.ReverseFind('.') > 0) exeName_ = exeName_.Left(exeName_.ReverseFind('.'));
  // The title from the resources wins over the name given to the constructor; the program's file
  // name is the last resort.
  CString title;
  if (title.LoadString(AFX_IDS_APP_TITLE)) appName_ = title;
  if (appName_.IsEmpty()) appName_ = exeName_;
  // A dot counts only behind the last backslash: C:\app.v2\mail becomes C:\app.v2\mail.HLP, not
  // C:\app.HLP.
  int dot = modulePath.ReverseFind('.');
  helpPath_ = (dot > modulePath.ReverseFind('\\') ? modulePath.Left(dot) : modulePath) + ".HLP";
  // A name without a directory, which the Windows profile functions look for in the Windows
  // directory.
  profileName_ = exeName_ + ".INI";
  // These pointers lead into the CString members, so a later change to one of those strings needs
  // its pointer set again.
  m_pszAppName = appName_;
  m_pszExeName = exeName_;
  m_pszHelpFilePath = helpPath_;
  m_pszProfileName = profileName_;
}

int CWinApp::Run() {
  MSG msg;
  for (;;) {
    // Idle work goes on only while the queue is empty and OnIdle asks for more. After that
    // PumpMessage waits in GetMessageA and uses no processor time. The loop below empties the
    // queue before the idle count starts at 0 again.
    for (LONG idle = 0; !::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle); ++idle) {
    }
    do {
      if (!PumpMessage()) return ExitInstance();
    } while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  }
}

BOOL CWinApp::PumpMessage() {
  MSG msg;
  // GetMessageA returns 0 for WM_QUIT; the code it carries is kept for ExitInstance to return.
  if (!::GetMessageA(&msg, nullptr, 0, 0)) {
    quitCode_ = static_cast<int>(msg.wParam);
    return FALSE;
  }
  if (!PreTranslateMessage(&msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
  bool askedMain = false;
  // The message is offered to its window and then to each parent, and the first to return TRUE
  // keeps it from being dispatched. The main window gets its turn at the end only if it was not on
  // that path, for instance for a message without a window.
  for (HWND wnd = msg->hwnd; wnd; wnd = ::GetParent(wnd)) {
    CWnd* object = CWnd::FromHandlePermanent(wnd);
    if (object == m_pMainWnd) askedMain = true;
    if (object && object->PreTranslateMessage(msg)) return TRUE;
  }
  return !askedMain && m_pMainWnd && m_pMainWnd->PreTranslateMessage(msg);
}

// Count 0: bring the main frame's title and every command item of its bars up to date. Count 1: clear the
// handle maps' temporaries. No more idle time is wanted after that.
BOOL CWinApp::OnIdle(LONG count) {
  if (count == 0) {
    if (m_pMainWnd && m_pMainWnd->m_hWnd) {
      if (m_pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) static_cast<CFrameWnd*>(m_pMainWnd)->OnUpdateFrameTitle(TRUE);
      m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    }
    return TRUE;
  }
  if (count == 1) {
    // Temporary wrapper objects end here, so a pointer to one must not be kept from one message to
    // a later one.
    CWnd::DeleteTempMap();
    CDC::DeleteTemporaries();
    CMenu::DeleteTemporaries();
  }
  return FALSE;
}

int CWinApp::ExitInstance() {
  // A maximum of 0 means the application keeps no list, and its INI section is left alone.
  // Otherwise File1 is the head of the list, the file used last.
  if (maxRecentFiles_) {
    int index = 1;
    for (POSITION pos = recentFiles_.GetHeadPosition(); pos; ++index) {
      CString key;
      key.Format("File%d", index);
      WriteProfileString(kRecentFiles, key, recentFiles_.GetNext(pos));
    }
  }
  return quitCode_;
}

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
  maxRecentFiles_ = maxRecentFiles;
  recentFiles_.RemoveAll();
  for (UINT index = 1; index <= maxRecentFiles; ++index) {
    CString key;
    key.Format("File%u", index);
    CString file = GetProfileString(kRecentFiles, key);
    if (!file.IsEmpty()) recentFiles_.AddTail(file);
  }
  previewPages_ = GetProfileInt("Settings", "PreviewPages", 1);
}

void CWinApp::AddToRecentFileList(const char* pathName) {
  if (!maxRecentFiles_) return;
  // GetNext moves pos on before the entry is removed, so the walk stays valid. With a maximum of 3
  // and the list A, B, C, adding "b" gives b, A, C, and adding D instead gives D, A, B.
  for (POSITION pos = recentFiles_.GetHeadPosition(); pos;) {
    POSITION at = pos;
    if (recentFiles_.GetNext(pos).CompareNoCase(pathName) == 0) recentFiles_.RemoveAt(at);
  }
  recentFiles_.AddHead(pathName);
  while (static_cast<UINT>(recentFiles_.GetCount()) > maxRecentFiles_) recentFiles_.RemoveTail();
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue) {
  // A value longer than 1023 characters is cut.
  char value[1024];
  ::GetPrivateProfileStringA(section, entry, defaultValue ? defaultValue : "", value, sizeof value, m_pszProfileName);
  return CString(value);
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) {
  return ::GetPrivateProfileIntA(section, entry, defaultValue, m_pszProfileName);
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
  return ::WritePrivateProfileStringA(section, entry, value, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
  CString text;
  text.Format("%d", value);
  return WriteProfileString(section, entry, text);
}

void CWinApp::SetDialogBkColor(COLORREF background, COLORREF text) {
  if (dialogBrush_) ::DeleteObject(dialogBrush_);
  dialogBrush_ = ::CreateSolidBrush(background);
  dialogBk_ = background;
  dialogText_ = text;
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command) {
  HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
  // HELP_QUIT is passed on only if help was asked for since the last one, so calling this at every
  // exit does no harm.
  if (command == HELP_QUIT && !helpUsed_) return;
  helpUsed_ = command != HELP_QUIT;
  ::WinHelpA(owner, m_pszHelpFilePath, command, data);
}

int CWinApp::DoMessageBox(const char* text, UINT type, UINT helpId) {
  // If a dialog is open over the main window, it becomes the owner, and the box appears in front
  // of it.
  HWND owner = m_pMainWnd ? ::GetLastActivePopup(m_pMainWnd->m_hWnd) : nullptr;
  return modal::ShowMessageBox(owner, text, m_pszAppName ? m_pszAppName : "", type);
}

int AfxMessageBox(const char* text, UINT type, UINT helpId) {
  if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(text, type, helpId);
  return modal::ShowMessageBox(nullptr, text, "", type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(textId);
  // A help id of -1 means none was given, and the text's own id takes its place.
  return AfxMessageBox(text, type, helpId == static_cast<UINT>(-1) ? textId : helpId);
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) { templates_.AddTail(docTemplate); }

// The template whose extension the file has, else the first.
CDocument* CWinApp::OpenDocumentFile(const char* fileName) {
  CString name(fileName);
  CDocTemplate* chosen = nullptr;
  for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
    CDocTemplate* candidate = GetNextDocTemplate(pos);
    CString extension;
    candidate->GetDocString(extension, CDocTemplate::filterExt);
    if (!chosen) chosen = candidate;
    // Compares the end of the name without regard to case, so "NOTES.TXT" fits ".txt". The first
    // template that fits ends the search; one without an extension is used only as the fallback.
    if (!extension.IsEmpty() && name.Right(extension.GetLength()).CompareNoCase(extension) == 0) {
      chosen = candidate;
      break;
    }
  }
  return chosen ? chosen->OpenDocumentFile(fileName) : nullptr;
}

BOOL CWinApp::SaveAllModified() {
  // The first template that refuses ends the walk, and those behind it are not asked.
  for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
    if (!GetNextDocTemplate(pos)->SaveAllModified()) return FALSE;
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL endSession) {
  for (POSITION pos = GetFirstDocTemplatePosition(); pos;) GetNextDocTemplate(pos)->CloseAllDocuments(endSession);
}

void CWinApp::OnAppExit() {
  // Sent as WM_CLOSE so that the main window's own close handling runs, as if the user had closed
  // it.
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

HCURSOR CWinApp::LoadCursor(UINT id) const { return ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)); }

HICON CWinApp::LoadIcon(UINT id) const { return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)); }
