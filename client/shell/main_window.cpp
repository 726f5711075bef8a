#include "main_window.h"

#include "boxes.h"
#include "client_state.h"
#include "command_line.h"
#include "mail_app.h"
#include "mapi_loader.h"
#include "mapi_props.h"
#include "path_text.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

IMPLEMENT_DYNAMIC(CMainWindow, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainWindow, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_TIMER()
ON_WM_SYSCOMMAND()
ON_WM_QUERYDRAGICON()
ON_WM_PAINT()
ON_MESSAGE(WM_CLIENT_NEW_MAIL, OnNewMail)
ON_COMMAND(ID_NEW_MESSAGE, OnNewMessage)
ON_UPDATE_COMMAND_UI(ID_NEW_MESSAGE, OnUpdateNewMessage)
ON_COMMAND(ID_NEW_MAIL_CHECK, OnCheckNewMail)
END_MESSAGE_MAP()

namespace {

const UINT kToolbarButtons[] = {ID_PREVIOUS,           ID_NEXT,         ID_OPEN_MESSAGE,   ID_REPLY,
                                ID_NEW_MESSAGE,        ID_FILE_SAVE_AS, ID_SAVE_TO_FOLDER, ID_EDIT_CUT,
                                ID_EDIT_COPY,          ID_EDIT_PASTE,   ID_FILE_PRINT,     ID_DELETE,
                                ID_OPEN_DEFAULT_STORE, ID_OPEN_FOLDER,  ID_APP_ABOUT,      ID_NEW_MAIL_CHECK};
const UINT kStatusPanes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
const DWORD kToolbarStyle = 0x50002800;
const DWORD kStatusBarStyle = 0x50008200;
const ULONG kLogonFlags = MAPI_LOGON_UI | MAPI_NEW_SESSION | MAPI_ALLOW_OTHERS | MAPI_EXTENDED;  // 0x2B
const int kFullPathMax = 200;

// A directory made a full path of at most 200 characters, with one trailing '\'.
CString FullDirectory(const std::string& directory) {
  char full[kFullPathMax + 1] = {};
  DWORD length = ::GetFullPathNameA(directory.c_str(), sizeof full, full, nullptr);
  std::string path = length > 0 && length <= kFullPathMax ? std::string(full) : directory;
  return CString(WithTrailingBackslash(path));
}

// Win32 places a window on a monitor only when it is on one: a stored rectangle off every monitor moves to
// the primary monitor's work area, its size kept.
void KeepOnAMonitor(RECT& rect) {
  if (::MonitorFromRect(&rect, MONITOR_DEFAULTTONULL)) return;
  RECT area;
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  LONG width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width > area.right - area.left) width = area.right - area.left;
  if (height > area.bottom - area.top) height = area.bottom - area.top;
  rect = {area.left, area.top, area.left + width, area.top + height};
}

}  // namespace

CMainWindow::CMainWindow() {
  CurrentStore = nullptr;
  statusText_ = LoadedString(IDS_READY);
  char module[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, module, sizeof module);
  AppDirectory = FullDirectory(DirectoryPart(module));
  LogonSwitches switches = ParseCommandLine(AfxGetApp() ? AfxGetApp()->m_lpCmdLine : "");
  profile_ = switches.profile.value_or("");
  password_ = switches.password.value_or("");
  MapiSession = nullptr;
}

CMainWindow::~CMainWindow() {
  EndAnimation();
  storeWindow_.reset();
  CurrentStoreWindow = nullptr;
  // A creation that failed after the logon never reached OnClose.
  if (MapiAddressBook) MapiAddressBook->Release();
  MapiAddressBook = nullptr;
  if (MapiSession) {
    MapiSession->Logoff(0, MAPI_LOGOFF_ORDERLY, 0);
    MapiSession->Release();
    MapiSession = nullptr;
  }
  if (TheMainWindow == this) TheMainWindow = nullptr;
}

BOOL CMainWindow::PreCreateWindow(CREATESTRUCTA& cs) {
  auto* app = static_cast<CMailApp*>(AfxGetApp());
  if (app && app->MainWindowClass()) cs.lpszClass = app->MainWindowClass();
  return CMDIFrameWnd::PreCreateWindow(cs);
}

BOOL CMainWindow::OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) {
  if (CMDIFrameWnd::OnCmdMsg(id, code, extra, probe)) return TRUE;
  auto* app = static_cast<CMailApp*>(AfxGetApp());
  if (!app) return FALSE;
  for (CCmdTarget* target : app->Parts().commandTargets)
    if (target->OnCmdMsg(id, code, extra, probe)) return TRUE;
  return FALSE;
}

BOOL CMainWindow::LogOn() {
  if (LoadMapiDll() != kMapiLoaded) {
    AfxMessageBox("Unable to Load MAPI", MB_ICONSTOP);
    return FALSE;
  }
  ULONG logon = Mapi.logon(reinterpret_cast<ULONG_PTR>(m_hWnd), const_cast<char*>(CommandLineProfile()),
                           const_cast<char*>(CommandLinePassword()), kLogonFlags, 0, &MapiSession);
  if (logon != 0) {
    MapiSession = nullptr;
    AfxMessageBox("Unable to Logon to MAPI", MB_ICONSTOP);
    return FALSE;
  }
  if (MapiFailed(GetScode(MapiSession->OpenAddressBook(0, nullptr, 0, &MapiAddressBook)))) {
    MapiAddressBook = nullptr;
    AfxMessageBox("Unable to Open Address Book", MB_ICONSTOP);
    return FALSE;
  }
  LPPROFSECT section = nullptr;
  SCODE sc = GetScode(MapiSession->OpenProfileSection(nullptr, nullptr, 0, &section));
  if (MapiFailed(sc) || !section) {
    AfxMessageBox(sc == MAPI_E_NOT_FOUND   ? "User Profile Not found"
                  : sc == MAPI_E_NO_ACCESS ? "No access to User Profile"
                                           : "Error opening User Profile",
                  MB_ICONEXCLAMATION);
    return FALSE;
  }
  return ReadProfileInformation(section);
}

BOOL CMainWindow::ReadProfileInformation(LPPROFSECT section) {
  LPSPropTagArray tags = nullptr;
  BuildPropTagArray(&tags, PR_PROFILE_FILE_PATH, PR_PROFILE_SECTION_NAME, 0);
  ULONG count = 0;
  LPSPropValue values = nullptr;
  SCODE sc = tags ? GetScode(section->GetProps(tags, &count, &values)) : MAPI_E_NOT_ENOUGH_MEMORY;
  free(tags);
  if (MapiFailed(sc) || !values || count < 1) {
    if (values) Mapi.freeBuffer(values);
    WarningBox(IDS_PROFILE_INFORMATION, IDS_MODULE_MAINWIN, 3);
    section->Release();
    return FALSE;
  }
  std::string path = PROP_TYPE(values[0].ulPropTag) == PT_ERROR ? "" : values[0].Value.lpszA;
  ProfileFilePath = path.c_str();
  MailDirectory = FullDirectory(DirectoryPart(path));
  SettingsFile = MailDirectory + "CORVANUI.INI";
  Mapi.freeBuffer(values);
  section->Release();
  return TRUE;
}

BOOL CMainWindow::CreateBars() {
  if (!toolBar_.Create(this, kToolbarStyle, AFX_IDW_TOOLBAR)) return FALSE;
  LoadToolbarBitmap(IDR_MAINFRAME);
  if (!toolbarBitmap_ || !toolBar_.SetButtons(kToolbarButtons, sizeof kToolbarButtons / sizeof kToolbarButtons[0]))
    return FALSE;
  toolBar_.EnableWindow(FALSE);
  if (!statusBar_.Create(this, kStatusBarStyle, AFX_IDW_STATUS_BAR)) return FALSE;
  if (!statusBar_.SetIndicators(kStatusPanes, sizeof kStatusPanes / sizeof kStatusPanes[0])) return FALSE;
  statusBar_.SetPaneText(0, statusText_, FALSE);
  return TRUE;
}

int CMainWindow::OnCreate(LPCREATESTRUCTA cs) {
  animationRunning_ = FALSE;
  if (!FixedFont.CreateFont(16, 8, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, FIXED_PITCH, "FF_MODERN"))
    WarningBox(IDS_FONT_FAILED, IDS_MODULE_MAINWIN, 6);
  if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
  if (!LogOn()) return -1;
  MailIndicatorState = 1;
  if (!CreateBars()) return -1;
  LocalMappingOn = ReadSettingInt("environment", "use_local_mapping", 0) == 1;
  auto* app = static_cast<CMailApp*>(AfxGetApp());
  if (LocalMappingOn && app && app->Parts().loadLocalMapping) app->Parts().loadLocalMapping();
  if (ReadSettingInt("Settings", "show_toolbar", 1) == 0) toolBar_.ShowWindow(SW_HIDE);
  if (ReadSettingInt("Settings", "show_statusbar", 1) == 0) statusBar_.ShowWindow(SW_HIDE);
  RecalcLayout();
  animationRunning_ = FALSE;
  if (CMenu* system = GetSystemMenu(FALSE)) {
    system->AppendMenu(MF_SEPARATOR);
    system->AppendMenu(MF_STRING, ID_SYSTEM_NEW_MAIL, "&New Mail ?");
  }
  ShowIndicatorIcon();
  usable_ = TRUE;
  return 0;
}

void CMainWindow::RestorePlacement(int showCmd) {
  WINDOWPLACEMENT placement = {};
  if (!ReadWindowPlacement("Settings", "WindowPos", &placement)) {
    ShowWindow(showCmd);
    return;
  }
  if (showCmd != SW_SHOWNORMAL) placement.showCmd = showCmd;
  KeepOnAMonitor(placement.rcNormalPosition);
  ::SetWindowPlacement(m_hWnd, &placement);
  ShowWindow(placement.showCmd);
}

void CMainWindow::OnClose() {
  CWinApp* app = AfxGetApp();
  if (app && !app->SaveAllModified()) {
    InfoBox(IDS_UNSAVED_WINDOWS);
    return;
  }
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  if (::GetWindowPlacement(m_hWnd, &placement)) {
    placement.flags = IsZoomed() ? WPF_RESTORETOMAXIMIZED : 0;
    WriteWindowPlacement("Settings", "WindowPos", placement);
  }
  WriteSettingString("Settings", "show_toolbar", (toolBar_.GetStyle() & WS_VISIBLE) ? "1" : "0");
  WriteSettingString("Settings", "show_statusbar", (statusBar_.GetStyle() & WS_VISIBLE) ? "1" : "0");
  FixedFont.DeleteObject();
  if (usable_ && storeWindow_) {
    storeWindow_->SaveWindowSettings();
    storeWindow_->DeleteTreeFont();
    storeWindow_->DestroyWindow();
  }
  if (CurrentStore) CurrentStore->Release();
  CurrentStore = nullptr;
  if (MapiAddressBook) MapiAddressBook->Release();
  MapiAddressBook = nullptr;
  CMDIFrameWnd::OnClose();
}

void CMainWindow::SetStatusText(UINT textId) { SetStatusString(LoadedString(textId)); }

void CMainWindow::SetStatusString(const char* text) {
  statusText_ = text;
  if (statusBar_.m_hWnd) statusBar_.SetPaneText(0, statusText_, TRUE);
}

void CMainWindow::PushStatusText(UINT textId, CString& saved) {
  saved = statusText_;
  SetStatusText(textId);
}

void CMainWindow::ShowStatusString(const char* text, CString& saved) {
  saved = statusText_;
  if (statusBar_.m_hWnd) statusBar_.SetPaneText(0, text, TRUE);
}

void CMainWindow::EnableToolbar(BOOL enable) {
  if (toolBar_.m_hWnd) toolBar_.EnableWindow(enable);
}

void CMainWindow::OnNewMessage() {
  if (!CurrentStore) {
    MessageBox("Message store not open yet", "Compose Message", MB_ICONEXCLAMATION);
    return;
  }
  auto* app = static_cast<CMailApp*>(AfxGetApp());
  CDocument* compose = app->NewCompose();
  if (compose && app->Parts().startNewMessage) app->Parts().startNewMessage(compose);
}

void CMainWindow::OnUpdateNewMessage(CCmdUI* cmdUI) { cmdUI->Enable(usable_); }

void CMainWindow::OnCheckNewMail() {
  if (!CurrentStore) {
    MessageBox("Message store not open yet", "Checking For New Mail", MB_ICONEXCLAMATION);
    return;
  }
  if (!storeWindow_) return;
  LPUNKNOWN connection = nullptr;
  CurrentStore->RegisterNotification(0, storeWindow_->ReceiveFolderId(), fnevNewMail, storeWindow_->NewMailCallback(),
                                     storeWindow_.get(), &connection);
  if (connection) connection->Release();
}

void CMainWindow::OnSysCommand(UINT id, LPARAM lParam) {
  if ((id & 0xFFF0) == ID_SYSTEM_NEW_MAIL) {
    OnCheckNewMail();
    return;
  }
  Default();
}
