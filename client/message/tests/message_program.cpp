/*
 * Runs one application object for the whole test process and gives each test its own main window,
 * temporary folder and settings. SetUp registers the document template once and then builds the
 * per-test state. NewView opens a document through that template and stores the view and host, so
 * it has to come before StateOf or Send. TearDown closes the documents before the main window and
 * then empties the folder. The free functions at the end carry raw bytes and clipboard text for
 * the tests.
 */
#include "message_program.h"

#include <fstream>
#include <sstream>

#include "client_state.h"
#include "resource.h"
#include "settings_file.h"
#include "view_services.h"
#include "view_settings.h"

IMPLEMENT_DYNCREATE(CTestMessageFrame, CMessageFrame)

BOOL CTestMessageFrame::OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) {
  if (!CMessageFrame::OnCreateClient(cs, context)) return FALSE;
  // Each field is 20 pixels high and sits below the last: field 1 gets id 14 and spans y 20 to 40.
  for (int i = 0; i < 3; ++i)
    fields[i].Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(0, i * 20, 200, i * 20 + 20), this,
                     kFirstHeader + i);
  return TRUE;
}

namespace {

class CMessageTestApp : public CWinApp {};
CMessageTestApp theApp;
CMultiDocTemplate* messageTemplate = nullptr;

// Catches what an update handler sets. A value still at -1 means the handler never touched it,
// which differs from an explicit 0.
class StateProbe : public CCmdUI {
 public:
  void Enable(BOOL on) override { enabled = on ? 1 : 0; }
  void SetCheck(int check) override { checked = check; }
  int enabled = -1, checked = -1;
};

void PumpPending() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

}  // namespace

void MessageViewTest::SetUp() {
  // The application and its template outlive a single test, so they are set up once; all that
  // follows is redone for each test.
  if (!theApp.m_hInstance) {
    theApp.InitModule(::GetModuleHandleA(nullptr), "", SW_SHOWNORMAL);
    messageTemplate = new CMultiDocTemplate(IDR_READ, RUNTIME_CLASS(CDoc), RUNTIME_CLASS(CTestMessageFrame),
                                            RUNTIME_CLASS(CFrameView));
    theApp.AddDocTemplate(messageTemplate);
  }
  char base[MAX_PATH];
  ::GetTempPathA(sizeof base, base);
  folder =
      std::string(base) + "msgview" + std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(::GetTickCount());
  ::CreateDirectoryA(folder.c_str(), nullptr);
  MailDirectory = (folder + "\\").c_str();
  SettingsFile = (folder + "\\CORVANUI.INI").c_str();
  // These objects are process-wide, so they are reset to fresh values to keep one test's changes
  // from the next.
  TheViewSettings = ViewSettings();
  CFrameView::LoadSettings();
  ViewServices = FrameViewServices();
  mainFrame = new CMDIFrameWnd;
  ASSERT_TRUE(mainFrame->LoadFrame(IDR_MAINFRAME));
  theApp.m_pMainWnd = mainFrame;
  mainFrame->ShowWindow(SW_SHOWNORMAL);
}

void MessageViewTest::TearDown() {
  theApp.CloseAllDocuments(FALSE);
  // MFC posts WM_QUIT when the registered main window is destroyed, so the pointer is cleared
  // first.
  theApp.m_pMainWnd = nullptr;
  if (mainFrame && mainFrame->m_hWnd) mainFrame->DestroyWindow();
  PumpPending();
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    // The search also yields "." and "..", on which DeleteFile merely fails.
    do ::DeleteFileA((folder + "\\" + found.cFileName).c_str());
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryA(folder.c_str());
}

CFrameView* MessageViewTest::NewView(WORD kind, const char* text) {
  CDocument* doc = messageTemplate->OpenDocumentFile(nullptr);
  PumpPending();
  if (!doc) return nullptr;
  POSITION pos = doc->GetFirstViewPosition();
  view = static_cast<CFrameView*>(doc->GetNextView(pos));
  host = static_cast<CTestMessageFrame*>(view->GetParentFrame());
  view->SetFrameKind(kind);
  view->SetWindowText(text);
  // Cleared after the text is set, so the document starts out unmodified.
  doc->SetModifiedFlag(FALSE);
  return view;
}

void MessageViewTest::WriteSetting(const char* section, const char* key, const char* value) {
  WriteSettingString(section, key, value);
}

std::string MessageViewTest::ReadSetting(const char* section, const char* key) {
  return static_cast<const char*>(ReadSettingString(section, key, "(none)"));
}

MessageViewTest::State MessageViewTest::StateOf(UINT command) {
  StateProbe probe;
  probe.m_nID = command;
  host->OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &probe, nullptr);
  return {probe.enabled, probe.checked};
}

std::string ReadFileBytes(const std::string& path) {
  // Binary mode keeps CR LF as stored. A missing file reads as an empty string, just like an empty
  // one.
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ClipboardText() {
  std::string text;
  if (!::OpenClipboard(nullptr)) return text;
  if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(::GlobalLock(data));
    ::GlobalUnlock(data);
  }
  ::CloseClipboard();
  return text;
}

void PutOnClipboard(const char* text) {
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ::EmptyClipboard();
  // The extra byte holds the terminator. Once SetClipboardData succeeds the system owns the block,
  // so it is not freed here.
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, lstrlenA(text) + 1);
  lstrcpyA(static_cast<char*>(::GlobalLock(block)), text);
  ::GlobalUnlock(block);
  ::SetClipboardData(CF_TEXT, block);
  ::CloseClipboard();
}
