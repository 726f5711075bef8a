// The main window's part in opening message stores: the default store at start-up, a store by name, the
// chooser, and the search for MDI children by title.
#include "boxes.h"
#include "client_state.h"
#include "mail_app.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "resource.h"
#include "window_helpers.h"
#include "window_title.h"

namespace {

const UINT kDefaultStoreClassStyle = 0x1003;  // CS_VREDRAW | CS_HREDRAW | CS_BYTEALIGNCLIENT
const UINT kNamedStoreClassStyle = 0x1000;
const DWORD kStoreWindowStyle = 0x50CF0000;
const int kChooserOffsetX = 340, kChooserOffsetY = 22;

// One row of the session's message store table, read at its index: its display name and default flag.
// False at the end of the table or on a failure.
bool ReadStoreRow(LPMAPITABLE table, LONG index, CString& name, bool& isDefault) {
  if (MapiFailed(GetScode(table->SeekRow(0, index, nullptr)))) return false;
  LPSRowSet rows = nullptr;
  if (MapiFailed(GetScode(table->QueryRows(1, 0, &rows))) || !rows) return false;
  bool found = rows->cRows > 0;
  if (found) {
    name.Empty();
    isDefault = false;
    const SRow& row = rows->aRow[0];
    for (ULONG v = 0; v < row.cValues; ++v) {
      const SPropValue& value = row.lpProps[v];
      if (value.ulPropTag == PR_STORE_DISPLAY_NAME && value.Value.lpszA) name = value.Value.lpszA;
      if (value.ulPropTag == PR_DEFAULT_STORE) isDefault = value.Value.b != 0;
    }
  }
  for (ULONG r = 0; r < rows->cRows; ++r)
    if (rows->aRow[r].lpProps) Mapi.freeBuffer(rows->aRow[r].lpProps);
  Mapi.freeBuffer(rows);
  return found;
}

// The first row that `wanted` accepts; false when the table ends first.
template <typename Wanted>
bool FindStoreRow(Wanted wanted, CString& name) {
  LPMAPITABLE table = nullptr;
  if (!MapiSession || MapiFailed(GetScode(MapiSession->GetMsgStoresTable(0, &table))) || !table) return false;
  bool found = false;
  bool isDefault = false;
  for (LONG index = 0; !found && ReadStoreRow(table, index, name, isDefault); ++index) found = wanted(name, isDefault);
  table->Release();
  return found;
}

}  // namespace

void CMainWindow::OpenStoreAtStartup() {
  if (IsIconic()) RepaintIcon();
  openingAtStartup_ = TRUE;
  BeginWaitCursor();
  OpenDefaultMessageStore();
  openingAtStartup_ = FALSE;
  EnableToolbar(TRUE);
  EndWaitCursor();
}

void CMainWindow::OpenDefaultMessageStore() {
  if (!MapiSession && !CurrentStore) return;
  if (!storeName_.IsEmpty() && FindMDIChild(this, 0, nullptr, 0, storeName_)) {
    SelectMessageStore();
    return;
  }
  CString name;
  if (!FindStoreRow([](const CString&, bool isDefault) { return isDefault; }, name)) {
    SelectMessageStore();
    return;
  }
  storeName_ = name;
  if (!CreateStoreWindow(name, kDefaultStoreClassStyle, CRect(0, 0, 303, 492), true)) usable_ = FALSE;
}

void CMainWindow::OpenMessageStore(const char* wantedName) {
  CString wanted(wantedName), name;
  if (!FindStoreRow([&wanted](const CString& row, bool) { return row == wanted; }, name)) {
    MessageBox("Message store not found", nullptr, MB_ICONEXCLAMATION);
    return;
  }
  storeName_ = name;
  if (!CreateStoreWindow(name, kNamedStoreClassStyle, CFrameWnd::rectDefault, false)) usable_ = FALSE;
}

// Without the store window's family nothing opens, and start-up ends ready all the same.
BOOL CMainWindow::CreateStoreWindow(const CString& name, UINT classStyle, const CRect& rect, bool loadPlacement) {
  auto* app = static_cast<CMailApp*>(AfxGetApp());
  if (!app || !app->Parts().newStoreWindow) {
    if (openingAtStartup_) SetStatusText(IDS_READY);
    return TRUE;
  }
  std::unique_ptr<CStoreWindowBase> window(app->Parts().newStoreWindow());
  window->SetStoreName(name);
  window->SetOpeningInTray(openingAtStartup_);
  const char* className =
      AfxRegisterWndClass(classStyle, ::LoadCursorA(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                          ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_STORE_WINDOW)));
  if (!window->Create(className, "", kStoreWindowStyle, rect, this)) return FALSE;
  storeWindow_ = std::move(window);
  CurrentStoreWindow = storeWindow_.get();
  storeWindow_->SetWindowText(name);
  if (loadPlacement) storeWindow_->LoadWindowSettings();
  storeWindow_->UpdateWindow();
  if (openingAtStartup_) {
    BeginWaitCursor();
    SetStatusText(IDS_OPENING_STORE);
    storeWindow_->OpenInTray();
    storeWindow_->SetOpeningInTray(FALSE);
    SetStatusText(IDS_READY);
    EndWaitCursor();
  }
  return TRUE;
}

void CMainWindow::SelectMessageStore() {
  auto* app = static_cast<CMailApp*>(AfxGetApp());
  if (!app || !app->Parts().chooseMessageStore) return;
  CRect frame = WindowRectOf(this);
  CString name = app->Parts().chooseMessageStore(this, frame.left + kChooserOffsetX, frame.top + kChooserOffsetY);
  if (name.IsEmpty()) return;
  if (!FindMDIChild(this, 0, nullptr, 1, name)) OpenMessageStore(name);
}

HWND FindMDIChild(CWnd* frame, int matchMode, CWnd* target, int action, const char* title) {
  std::string wanted = TrimTrailingBlanks(title ? title : "");
  if (!frame->IsWindowVisible() || ::GetWindow(frame->m_hWnd, GW_OWNER)) return nullptr;
  HWND client = ::FindWindowExA(frame->m_hWnd, nullptr, "MDIClient", nullptr);
  if (!client) return nullptr;
  CString listWord;
  listWord.LoadString(IDS_MESSAGES);
  HWND targetWindow = target ? target->m_hWnd : nullptr;
  for (HWND child = ::GetWindow(client, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindow(child)) continue;
    char text[81] = {};
    if (::GetWindowTextA(child, text, sizeof text) <= 0) continue;
    std::string compared = ComparisonText(text, matchMode, listWord.str());
    if (!TitleMatches(compared, wanted, action)) continue;
    if (action == 3) {
      if (child == targetWindow) continue;
      return child;
    }
    if (action == 1) {
      if (!::IsIconic(child))
        ::SetFocus(child);
      else
        ::PostMessageA(child, WM_CLIENT_RESTORE, 0, 0);
    } else if (action == 2 && targetWindow) {
      ::PostMessageA(targetWindow, WM_CLIENT_RESTORE, 0, 0);
    }
    return child;
  }
  return nullptr;
}
