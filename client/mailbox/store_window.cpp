/*
 * Shows the folders of the session's first message store as a tree and opens a message list for
 * the one chosen. OnCreate opens the store, then its root folder, registers for new mail and fills
 * the tree; each step relies on the one before. From then on a folder is identified by the entry
 * identifier kept with its row, while the row text carries depth, name and the mark of an open
 * list window. New mail travels from the MAPI callback through a window message to the main
 * window.
 */
#include "store_window.h"

#include <cstring>
#include <string>
#include <vector>

#include "boxes.h"
#include "client_state.h"
#include "folder_rows.h"
#include "list_operations.h"
#include "list_windows.h"
#include "mail_app.h"
#include "mailbox_state.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "message_entry.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

IMPLEMENT_DYNAMIC(CMStoreWindow, CStoreWindowBase)

BEGIN_MESSAGE_MAP(CMStoreWindow, CStoreWindowBase)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_WM_MDIACTIVATE()
ON_WM_KEYDOWN()
ON_MESSAGE(WM_CLIENT_STORE_NEW_MAIL, OnNewMailMessage)
ON_MESSAGE(WM_CLIENT_RESTORE, OnRestore)
ON_COMMAND(ID_NEXT, OnNext)
ON_COMMAND(ID_PREVIOUS, OnPrevious)
ON_COMMAND(ID_OPEN_FOLDER, OnOpenFolder)
ON_COMMAND(ID_SET_FONT, OnSetFont)
ON_UPDATE_COMMAND_UI(ID_NEXT, OnUpdateNext)
ON_UPDATE_COMMAND_UI(ID_PREVIOUS, OnUpdatePrevious)
ON_UPDATE_COMMAND_UI(ID_OPEN_FOLDER, OnUpdateOpenFolder)
ON_LBN_DBLCLK(IDC_STORE_TREE, OnOpenFolder)
// The folder commands.
ON_COMMAND(ID_CREATE_FOLDER, OnCreateFolder)
ON_COMMAND(ID_RENAME_FOLDER, OnRenameFolder)
ON_COMMAND(ID_COPY_FOLDER, OnCopyFolder)
ON_COMMAND(ID_MOVE_FOLDER, OnMoveFolder)
ON_COMMAND(ID_DELETE_FOLDER, OnDeleteFolder)
ON_COMMAND(ID_DELETE, OnDeleteFolder)
ON_UPDATE_COMMAND_UI(ID_RENAME_FOLDER, OnUpdateFolderCommand)
ON_UPDATE_COMMAND_UI(ID_COPY_FOLDER, OnUpdateFolderCommand)
ON_UPDATE_COMMAND_UI(ID_MOVE_FOLDER, OnUpdateFolderCommand)
ON_UPDATE_COMMAND_UI(ID_DELETE_FOLDER, OnUpdateFolderCommand)
ON_UPDATE_COMMAND_UI(ID_DELETE, OnUpdateFolderCommand)
END_MESSAGE_MAP()

namespace {

const DWORD kTreeStyle = 0x50B005D1;
const DWORD kSelectorStyle = 0x50000383;
const int kBandHeight = 31;
const int kHelpContext = 784;
const ULONG kDeepHierarchy = CONVENIENT_DEPTH;

// A property of a row by its tag; none when the row lacks it or holds an error there.
const SPropValue* RowValue(const SRow& row, ULONG tag) {
  // A property tag includes its type, and a column in error comes back with the error type, so
  // comparing whole tags passes over it.
  for (ULONG v = 0; v < row.cValues; ++v)
    if (row.lpProps[v].ulPropTag == tag) return &row.lpProps[v];
  return nullptr;
}

// The root folder's hierarchy table of every depth, sorted by display name, with its default columns.
LPMAPITABLE SortedHierarchy(LPMAPIFOLDER root, ULONG* count) {
  LPMAPITABLE table = nullptr;
  *count = 0;
  // The caller owns the returned table and must release it; on failure the count stays 0.
  if (!root || MapiFailed(GetScode(root->GetHierarchyTable(kDeepHierarchy, &table))) || !table) return nullptr;
  SSortOrderSet byName = {1, {{PR_DISPLAY_NAME, TABLE_SORT_ASCEND}}};
  table->SortTable(&byName, 0);
  table->GetRowCount(0, count);
  table->SetColumns(nullptr, 0);
  return table;
}

// Reads the table's rows one at a time until `take` accepts one or the table ends.
template <typename Take>
void EachRow(LPMAPITABLE table, ULONG count, Take take) {
  for (ULONG index = 0; index < count; ++index) {
    LPSRowSet rows = nullptr;
    if (MapiFailed(GetScode(table->QueryRows(1, 0, &rows))) || !rows) return;
    // A successful query past the end returns an empty row set, so this is tested before aRow[0]
    // is touched.
    bool ended = rows->cRows == 0;
    bool done = ended || take(rows->aRow[0]);
    // The row's memory goes here, after `take` has run, so `take` must copy whatever it wants to
    // keep.
    FreeRows(rows);
    if (done) return;
  }
}

// The entry identifier of the first folder whose display name is exactly `name`; false when none is.
bool FindFolderNamed(LPMAPIFOLDER root, const char* name, CEntryID& out) {
  ULONG count = 0;
  LPMAPITABLE table = SortedHierarchy(root, &count);
  if (!table) return false;
  bool found = false;
  EachRow(table, count, [&](const SRow& row) {
    const SPropValue* display = RowValue(row, PR_DISPLAY_NAME);
    const SPropValue* id = RowValue(row, PR_ENTRYID);
    // Returning false moves on to the next row; the comparison is case-sensitive, so "In-Tray"
    // does not match "IN-TRAY".
    if (!display || !id || std::strcmp(display->Value.lpszA, name) != 0) return false;
    out.Assign(id->Value.bin.lpb, id->Value.bin.cb);
    found = true;
    return true;
  });
  table->Release();
  return found;
}

}  // namespace

CMStoreWindow::CMStoreWindow() = default;

// Repeats the releases of OnClose for a window that is destroyed without it; the pointers are
// nulled there, so nothing is released twice.
CMStoreWindow::~CMStoreWindow() {
  if (newMailConnection_) newMailConnection_->Release();
  newMailConnection_ = nullptr;
  if (receiveId_ && Mapi.freeBuffer) Mapi.freeBuffer(receiveId_);
  receiveId_ = nullptr;
  if (CurrentStoreWindow == this) CurrentStoreWindow = nullptr;
}

int CMStoreWindow::OnCreate(LPCREATESTRUCTA cs) {
  if (CStoreWindowBase::OnCreate(cs) == -1) return -1;
  // The rectangle is only a starting value, since PlaceTree sizes the tree to the client area
  // later.
  if (!tree_.Create(kTreeStyle, CRect(0, 32, 10, 42), this, IDC_STORE_TREE)) return -1;
  if (!selector_.Create(kSelectorStyle, CRect(5, 4, 280, 164), this, IDC_STORE_SELECTOR)) return -1;
  LoadFontSettings("MStoreFont", MStoreFont);
  if (treeFont_.CreateFontIndirect(&MStoreFont)) ApplyTreeFont(treeFont_);
  // Covers the case where the font could not be created and ApplyTreeFont, which has the same
  // fallback, did not run.
  if (itemHeight_ <= 0) itemHeight_ = 10;
  SetWindowText(StoreName());
  GetWindowText(title_);
  selector_.SelectString(-1, title_);
  bool fixed = ReadSettingInt("environment", "use_fixed_font", 1) == 1;
  selector_.SetFont(fixed && FixedFont.m_hObject ? &FixedFont : &treeFont_);
  // Returning -1 makes the creation of the window fail, so a store window does not stay open
  // without a store.
  if (!OpenStore()) return -1;
  BeginWaitCursor();
  ShowStatus(IDS_OPENING_STORE);
  OpenRootFolder();
  // A null message class asks for the default receive folder. MAPI allocates the identifier, which
  // is held until OnClose or the destructor frees it.
  if (CurrentStore) CurrentStore->GetReceiveFolder(nullptr, 0, &receiveLength_, &receiveId_);
  // The callback gets this window as its context, so the connection must be released before the
  // object goes away.
  if (CurrentStore)
    CurrentStore->RegisterNotification(receiveLength_, receiveId_, fnevNewMail, OnStoreNewMail, this,
                                       &newMailConnection_);
  FillFolderTree(0);
  // By position the count starts at 0, so 6 is the seventh entry of the system menu.
  if (CMenu* system = GetSystemMenu(FALSE)) system->EnableMenuItem(6, MF_BYPOSITION | MF_GRAYED);
  // From here on OnOpenFolder follows the selected row again.
  SetOpeningInTray(FALSE);
  EndWaitCursor();
  return 0;
}

// The store of the session's first store row. A store that reports damage at its open opens all the same.
BOOL CMStoreWindow::OpenStore() {
  LPMAPITABLE table = nullptr;
  if (!MapiSession || MapiFailed(GetScode(MapiSession->GetMsgStoresTable(0, &table))) || !table) return FALSE;
  table->SetColumns(nullptr, 0);
  LPSRowSet rows = nullptr;
  SCODE sc = GetScode(table->QueryRows(1, 0, &rows));
  // The fetched rows do not depend on the table, so it can go before they are read.
  table->Release();
  if (MapiFailed(sc) || !rows || rows->cRows == 0) {
    FreeRows(rows);
    return FALSE;
  }
  const SPropValue* name = RowValue(rows->aRow[0], PR_STORE_DISPLAY_NAME);
  const SPropValue* id = RowValue(rows->aRow[0], PR_STORE_TABLE_ENTRYID);
  if (name) {
    storeDisplayName_ = name->Value.lpszA;
    // AddString returns the index of the new entry, which is then selected at once.
    selector_.SetCurSel(selector_.AddString(storeDisplayName_));
    SetWindowText(storeDisplayName_);
    GetWindowText(title_);
  }
  // The identifier points into the row set, so the rows may be freed only after this call. Without
  // an identifier the result is set to a failure and takes the same way out.
  sc = id ? GetScode(MapiSession->OpenMsgStore(reinterpret_cast<ULONG_PTR>(m_hWnd), 0, id->Value.bin.cb,
                                               reinterpret_cast<LPENTRYID>(id->Value.bin.lpb), nullptr, MDB_WRITE,
                                               &CurrentStore))
          : MAPI_E_NOT_FOUND;
  FreeRows(rows);
  if (MapiFailed(sc)) {
    // CurrentStore is shared state that other methods test for null, so a failed open must not
    // leave a value in it.
    CurrentStore = nullptr;
    return FALSE;
  }
  if (sc == MAPI_W_ERRORS_RETURNED && CurrentStore) ReportStoreDamage();
  return CurrentStore != nullptr;
}

// A store that opened around damage holds its report of what was lost; the user sees it before the tree.
void CMStoreWindow::ReportStoreDamage() {
  LPMAPIERROR error = nullptr;
  // Without a report nothing is shown, and the store is used as it is.
  if (GetScode(CurrentStore->GetLastError(MAPI_W_ERRORS_RETURNED, 0, &error)) != S_OK || !error) return;
  // The text lies in the block returned by GetLastError, so the block is freed only after the box
  // has closed.
  if (error->lpszError) ErrorBoxText(error->lpszError, IDS_MODULE_MSTORE, 20);
  if (Mapi.freeBuffer) Mapi.freeBuffer(error);
}

void CMStoreWindow::OpenRootFolder() {
  ULONG type = 0;
  LPUNKNOWN root = nullptr;
  // An empty entry identifier stands for the store's root folder. On failure root_ stays empty,
  // and FillFolderTree then shows no rows.
  if (MapiFailed(GetScode(CurrentStore->OpenEntry(0, nullptr, nullptr, 0, &type, &root))) || !root) return;
  auto* folder = static_cast<LPMAPIFOLDER>(root);
  SSortOrderSet byDelivery = {1, {{PR_MESSAGE_DELIVERY_TIME, TABLE_SORT_ASCEND}}};
  // Makes delivery time, oldest first, the saved sort order of the root folder's contents.
  folder->SaveContentsSort(&byDelivery, 2);
  if (!OpeningInTray()) ShowStatus(IDS_READY);
  root_.Assign(folder);
  // Gives up the reference obtained from OpenEntry, now that root_ holds the folder.
  folder->Release();
}

void CMStoreWindow::ApplyTreeFont(CFont& font) {
  itemHeight_ = MeasureFont(m_hWnd, static_cast<HFONT>(font.m_hObject), &TreeAverageWidth, &TreeExternalLeading);
  // A row height of zero or less cannot be used, so a failed measurement falls back to 10.
  if (itemHeight_ <= 0) itemHeight_ = 10;
  TreeItemHeight = itemHeight_;
  tree_.SetFont(&font);
  // Owner-drawn rows do not follow a change of font by themselves, so the height is set after it.
  tree_.SetItemHeight(0, itemHeight_);
}

// Rebuilds the tree from the store and selects the wanted folder or, when it is not found, the
// preferred row. Emptying the tree frees the identifiers of its rows, so `wanted` must not point
// into one of them.
void CMStoreWindow::FillFolderTree(int preferredRow, ULONG wantedLength, LPENTRYID wanted) {
  tree_.ResetContent();
  int chosen = -1;
  ULONG count = 0;
  LPMAPITABLE table = SortedHierarchy(root_.Get(), &count);
  if (table) {
    EachRow(table, count, [&](const SRow& row) {
      const SPropValue* name = RowValue(row, PR_DISPLAY_NAME);
      const SPropValue* depth = RowValue(row, PR_DEPTH);
      const SPropValue* id = RowValue(row, PR_ENTRYID);
      ULONG idLength = id ? id->Value.bin.cb : 0;
      const BYTE* idBytes = id ? id->Value.bin.lpb : nullptr;
      // Once a row is chosen the comparison is skipped, so the first match stays.
      bool isWanted = wanted && chosen < 0 && SameEntry(idLength, idBytes, wantedLength, wanted);
      // The open marks are part of the row text and went with the old rows, so they are derived
      // again from the list windows that exist now.
      HWND list = FindListWindowForFolderId(idLength, idBytes);
      std::string text = FolderRowText(depth ? depth->Value.l : 0, reinterpret_cast<uintptr_t>(list),
                                       FolderRowName(name ? name->Value.lpszA : ""));
      int added = tree_.AddRow(text.c_str(), idBytes, idLength);
      if (isWanted && added >= 0) chosen = added;
      // False keeps the walk going, since every row belongs in the tree.
      return false;
    });
    table->Release();
  }
  int rows = tree_.GetCount();
  // With 5 rows a preferred row of 7 becomes 4; an empty tree gives -1, which SetCurSel takes as
  // no selection.
  if (chosen < 0) chosen = preferredRow < rows ? preferredRow : rows - 1;
  tree_.SetCurSel(chosen);
}

// Hands out a folder reference that the caller must release. Row 0 stands for the root, which is
// already open, so it gets an added reference to keep that duty the same for both ways; nullptr
// means that the folder could not be opened.
LPMAPIFOLDER CMStoreWindow::OpenFolderAt(int row) {
  if (row == 0) {
    if (root_) root_->AddRef();
    return root_.Get();
  }
  const CEntryID* id = tree_.RowEntryId(row);
  if (!id || !root_) return nullptr;
  ULONG type = 0;
  LPUNKNOWN folder = nullptr;
  if (MapiFailed(GetScode(root_->OpenEntry(id->Length(), reinterpret_cast<LPENTRYID>(const_cast<uint8_t*>(id->Bytes())),
                                           nullptr, 0, &type, &folder))))
    return nullptr;
  return static_cast<LPMAPIFOLDER>(folder);
}

BOOL CMStoreWindow::GetFolderEntryIdAt(int row, CEntryID& out) const {
  const CEntryID* id = tree_.RowEntryId(row);
  // Without an identifier `out` is left untouched, so callers must look at the result.
  if (!id) return FALSE;
  out = *id;
  return TRUE;
}

CString CMStoreWindow::GetFolderPath(int row) const {
  std::vector<std::string> texts;
  // Only the rows from the top down to `row` are collected, so `row` is also the index of the last
  // text handed to FolderPath.
  for (int r = 0; r <= row && r < tree_.GetCount(); ++r) texts.push_back(tree_.RowText(r).str());
  return FolderPath(texts, static_cast<size_t>(row)).c_str();
}

// Marks the folder's row with its list window and selects it; a folder without a row is ignored.
// Depth and name are parsed from the old text and written back, so only the mark changes.
void CMStoreWindow::SetOpenMark(HWND list, ULONG length, LPENTRYID folder) {
  int row = RowOfFolder(length, folder);
  if (row < 0) return;
  FolderRow text = ParseFolderRow(tree_.RowText(row).str());
  tree_.RewriteRow(row, FolderRowText(text.depth, reinterpret_cast<uintptr_t>(list), text.name).c_str());
  tree_.SetCurSel(row);
}

// The window handle itself serves as the mark, so a list window can find its row without knowing
// its folder.
int CMStoreWindow::RowMarkedWith(HWND list) const {
  std::string marker = OpenMarker(reinterpret_cast<uintptr_t>(list));
  for (int r = 0; r < tree_.GetCount(); ++r)
    if (ParseFolderRow(tree_.RowText(r).str()).marker == marker) return r;
  return -1;
}

void CMStoreWindow::ClearOpenMark(HWND list) {
  // The tree's window may already be gone when a list window reports its end.
  if (!tree_.m_hWnd || !list) return;
  int row = RowMarkedWith(list);
  if (row < 0) return;
  // Rewriting deletes the row and with it a selection on it, so the user's selection is noted
  // first and restored; SetOpenMark, by contrast, moves it to the marked row.
  int selected = tree_.GetCurSel();
  FolderRow text = ParseFolderRow(tree_.RowText(row).str());
  tree_.RewriteRow(row, FolderRowText(text.depth, 0, text.name).c_str());
  tree_.SetCurSel(selected);
}

// The flag works as a hidden argument to OnOpenFolder and is taken back afterwards, so the next
// command opens the selected row.
void CMStoreWindow::OpenInTray() {
  SetOpeningInTray(TRUE);
  OnOpenFolder();
  SetOpeningInTray(FALSE);
}

// The folder of the selected row, or at start-up the IN-TRAY. Rows are found by their folder's entry
// identifier, so that the tree and the table need not agree on positions.
void CMStoreWindow::OnOpenFolder() {
  // Read once, so that every later test in this call follows the same choice.
  BOOL inTray = OpeningInTray();
  int row = tree_.GetCurSel();
  // Row 0 is the root and -1 means no selection; neither is opened on the user's command, which
  // matches OnUpdateOpenFolder.
  if (!inTray && (row <= 0 || tree_.GetCount() == 0)) return;
  BeginWaitCursor();
  if (!inTray) ShowStatus(IDS_OPENING_STORE);
  CEntryID id;
  if (inTray) {
    row = -1;
    if (FindFolderNamed(root_.Get(), "IN-TRAY", id)) row = RowOfFolder(id.Length(), id.Bytes());
    // Reached with -1 both when the store has no such folder and when the folder has no row in the
    // tree.
    if (row < 0) {
      ErrorBox(IDS_INTRAY_NOT_FOUND, IDS_MODULE_MSTORE, 9);
      EndWaitCursor();
      return;
    }
    tree_.SetCurSel(row);
  } else {
    GetFolderEntryIdAt(row, id);
  }
  LPMAPIFOLDER folder = OpenFolderAt(row);
  if (folder) {
    CInterfacePtr<IMAPIFolder> holder;
    holder.Assign(folder);
    // OpenFolderAt passed a reference to this method; it is dropped once the holder has the
    // folder, which stays usable for the call below.
    folder->Release();
    CString title = title_ + " : " + GetFolderPath(row);
    OpenMessageList(title, holder, id.Length(), reinterpret_cast<LPENTRYID>(const_cast<uint8_t*>(id.Bytes())));
  }
  if (!inTray) ShowStatus(IDS_READY);
  EndWaitCursor();
}

void CMStoreWindow::OnNext() {
  int row = tree_.GetCurSel();
  // The selection stops at the last row: with 4 rows, row 3 stays where it is.
  if (row >= 0 && row < tree_.GetCount() - 1) tree_.SetCurSel(row + 1);
}

void CMStoreWindow::OnPrevious() {
  int row = tree_.GetCurSel();
  if (row > 0) tree_.SetCurSel(row - 1);
}

void CMStoreWindow::OnUpdateNext(CCmdUI* cmdUI) {
  int row = tree_.GetCurSel();
  // With no selection row is -1, and in an empty tree GetCount() - 1 is -1 too, so the first test
  // is what disables the command there.
  cmdUI->Enable(row >= 0 && row != tree_.GetCount() - 1);
}

void CMStoreWindow::OnUpdatePrevious(CCmdUI* cmdUI) {
  int row = tree_.GetCurSel();
  cmdUI->Enable(row > 0);
}

void CMStoreWindow::OnUpdateOpenFolder(CCmdUI* cmdUI) { cmdUI->Enable(tree_.GetCurSel() > 0); }

void CMStoreWindow::OnClose() {
  // The connection goes before the window does, and the pointers are nulled because the destructor
  // looks at them again.
  if (newMailConnection_) newMailConnection_->Release();
  newMailConnection_ = nullptr;
  if (receiveId_) Mapi.freeBuffer(receiveId_);
  receiveId_ = nullptr;
  receiveLength_ = 0;
  DestroyWindow();
}

void CMStoreWindow::DeleteTreeFont() { treeFont_.DeleteObject(); }

// Gives the tree the client area below the band: a client height of 400 leaves 369. The handle is
// tested because a size message can arrive before OnCreate has made the tree.
void CMStoreWindow::PlaceTree() {
  if (!tree_.m_hWnd) return;
  CRect client;
  GetClientRect(client);
  tree_.MoveWindow(0, kBandHeight, client.Width(), client.Height() - kBandHeight);
}

void CMStoreWindow::OnSize(UINT type, int cx, int cy) {
  CStoreWindowBase::OnSize(type, cx, cy);
  showState_ = type == SIZE_MINIMIZED ? SW_SHOWMINIMIZED : type == SIZE_MAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  PlaceTree();
}

void CMStoreWindow::OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated) {
  CStoreWindowBase::OnMDIActivate(activate, activated, deactivated);
  PlaceTree();
}

void CMStoreWindow::OnPaint() {
  // CPaintDC also marks the area as painted; without it Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  CRect client;
  GetClientRect(client);
  Draw3DFrame(&dc, client, kBandHeight);
}

// Focus is passed on to the tree, so the arrow keys, Enter and Delete work as soon as the window
// is activated.
void CMStoreWindow::OnSetFocus(CWnd* old) {
  CStoreWindowBase::OnSetFocus(old);
  if (tree_.m_hWnd) tree_.SetFocus();
}

void CMStoreWindow::OnKeyDown(UINT key, UINT, UINT) {
  // F1 pressed in the tree arrives here as well, because the tree sends that key to its parent.
  if (key == VK_F1)
    if (auto* app = static_cast<CMailApp*>(AfxGetApp())) app->HelpContext(kHelpContext);
  Default();
}

LRESULT CMStoreWindow::OnNewMailMessage(WPARAM count, LPARAM) {
  // Posting lets the MAPI callback, which waits for this handler, return before the main window
  // deals with the mail.
  if (count != 0 && TheMainWindow) TheMainWindow->PostMessage(WM_CLIENT_NEW_MAIL, 0, 0);
  return 0;
}

LRESULT CMStoreWindow::OnRestore(WPARAM, LPARAM) {
  MDIRestore();
  return 0;
}

// MAPI calls this static function with the window registered in OnCreate as context. The
// function-level catch keeps a C++ exception from passing into MAPI's code.
LONG STDMETHODCALLTYPE CMStoreWindow::OnStoreNewMail(LPVOID context, ULONG count, LPNOTIFICATION notifications) try {
  auto* window = static_cast<CMStoreWindow*>(context);
  // SendMessage waits for the handler, so the notification array is still valid while it runs, and
  // the handler runs on the window's own thread.
  if (window && window->m_hWnd)
    window->SendMessage(WM_CLIENT_STORE_NEW_MAIL, LOWORD(count), reinterpret_cast<LPARAM>(notifications));
  return 0;
} catch (...) {
  return 0;
}

// Searches by identifier rather than by name, since two folders may share a name. Rows without an
// identifier are passed over, and -1 means that the folder is not in the tree.
int CMStoreWindow::RowOfFolder(ULONG length, const void* id) const {
  for (int r = 0; r < tree_.GetCount(); ++r) {
    const CEntryID* kept = tree_.RowEntryId(r);
    if (kept && SameEntry(kept->Length(), kept->Bytes(), length, id)) return r;
  }
  return -1;
}
