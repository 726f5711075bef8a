#include "message_list.h"

#include <cstring>
#include <string>

#include "client_state.h"
#include "list_windows.h"
#include "mailbox_state.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "message_lines.h"
#include "list_drawing.h"
#include "resource.h"
#include "store_window.h"
#include "window_helpers.h"

IMPLEMENT_DYNAMIC(message_list, CListBox)
IMPLEMENT_DYNAMIC(CMessageList, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CMessageList, CMDIChildWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_CLIENT_TABLE_CHANGED, OnTableNotifications)
ON_MESSAGE(WM_CLIENT_RESTORE, OnRestore)
ON_COMMAND(ID_SET_FONT, OnSetFont)
// Opening, replying and forwarding, moving the selection, selecting all.
ON_COMMAND(ID_OPEN_MESSAGE, OnOpen)
ON_UPDATE_COMMAND_UI(ID_OPEN_MESSAGE, OnUpdateOpen)
ON_COMMAND_RANGE(ID_REPLY_SENDER, ID_REPLY_ALL_INCLUDE, OnReplyForward)
ON_UPDATE_COMMAND_UI_RANGE(ID_REPLY_SENDER, ID_REPLY_ALL_INCLUDE, OnUpdateReplyForward)
ON_COMMAND(ID_FORWARD, OnForward)
ON_UPDATE_COMMAND_UI(ID_FORWARD, OnUpdateReplyForward)
ON_COMMAND(ID_REPLY, OnReplyDefault)
ON_UPDATE_COMMAND_UI(ID_REPLY, OnUpdateReplyForward)
ON_COMMAND(ID_NEXT, OnNext)
ON_UPDATE_COMMAND_UI(ID_NEXT, OnUpdateNext)
ON_COMMAND(ID_PREVIOUS, OnPrevious)
ON_UPDATE_COMMAND_UI(ID_PREVIOUS, OnUpdatePrevious)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateAlways)
ON_COMMAND(ID_DESELECT_ALL, OnDeselectAll)
ON_UPDATE_COMMAND_UI(ID_DESELECT_ALL, OnUpdateAlways)
ON_LBN_DBLCLK(IDC_MESSAGE_LIST, OnDoubleClick)
ON_MESSAGE(WM_VKEYTOITEM, OnListKey)
// Deleting and filing messages, saving them as text and finding them.
ON_COMMAND(ID_DELETE, OnDelete)
ON_COMMAND(ID_DELETE_MESSAGES, OnDelete)
ON_COMMAND(ID_SAVE_TO_FOLDER, OnSaveToFolder)
ON_COMMAND(ID_FILE_SAVE_AS, OnSaveAsText)
ON_COMMAND(ID_SAVE_AS_TEXT, OnSaveAsText)
ON_COMMAND(ID_EDIT_FIND, OnFind)
ON_UPDATE_COMMAND_UI(ID_DELETE, OnUpdateSelectionCommand)
ON_UPDATE_COMMAND_UI(ID_DELETE_MESSAGES, OnUpdateSelectionCommand)
ON_UPDATE_COMMAND_UI(ID_SAVE_TO_FOLDER, OnUpdateSelectionCommand)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateSelectionCommand)
ON_UPDATE_COMMAND_UI(ID_SAVE_AS_TEXT, OnUpdateSelectionCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_FIND, OnUpdateFind)
END_MESSAGE_MAP()

namespace {

const DWORD kListStyle = 0x50A01DD9;
const int kHeaderHeight = 26;
const int kTextLeft = 25;
const int kLineLength = 75;

}  // namespace

CMessageEntry* message_list::Entry(int line) const {
  if (line < 0 || line >= GetCount()) return nullptr;
  DWORD_PTR data = GetItemData(line);
  return data == static_cast<DWORD_PTR>(LB_ERR) ? nullptr : reinterpret_cast<CMessageEntry*>(data);
}

void message_list::DeleteItem(LPDELETEITEMSTRUCT item) { delete reinterpret_cast<CMessageEntry*>(item->itemData); }

void message_list::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == static_cast<UINT>(-1)) return;
  HDC dc = item->hDC;
  if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
    const CMessageEntry* entry = reinterpret_cast<const CMessageEntry*>(item->itemData);
    PaintRowBackground(item);
    if (entry) {
      int icon = MessageIconId(entry->Read(), entry->Priority(), entry->FromMe());
      if (HICON handle = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(icon)))
        ::DrawIcon(dc, item->rcItem.left, item->rcItem.top - 2, handle);
      std::string text =
          MessageLineText(entry->FromMe() ? entry->Recipients() : entry->Sender(), entry->Subject(), entry->DateText());
      HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
      ::TextOutA(dc, kTextLeft, item->rcItem.top, text.c_str(), kLineLength);
      if (old) ::SelectObject(dc, old);
    }
  }
  DrawRowFocus(m_hWnd, item);
}

CMessageList::CMessageList(const CString& folderTitle, const CInterfacePtr<IMAPIFolder>& folder, ULONG length,
                           LPENTRYID id)
    : folder_(folder), folderTitle_(folderTitle) {
  if (length && id) {
    folderId_ = new BYTE[length];
    std::memcpy(folderId_, id, length);
    folderIdLength_ = length;
  }
  LPMAPITABLE table = nullptr;
  if (folder_ && !MapiFailed(GetScode(folder_->GetContentsTable(0, &table))) && table) {
    contents_.Assign(table);
    table->Release();
    contents_->RegisterNotification(0, nullptr, fnevTableModified, OnTableNotify, this, &connection_);
  }
}

CMessageList::~CMessageList() {
  if (connection_) connection_->Release();
  connection_ = nullptr;
  delete[] folderId_;
}

LONG STDMETHODCALLTYPE CMessageList::OnTableNotify(LPVOID context, ULONG count, LPNOTIFICATION notifications) try {
  auto* list = static_cast<CMessageList*>(context);
  if (list && list->m_hWnd && count > 0 && notifications && notifications[0].ulEventType == fnevTableModified)
    list->SendMessage(WM_CLIENT_TABLE_CHANGED, LOWORD(count), reinterpret_cast<LPARAM>(notifications));
  return 0;
} catch (...) {
  return 0;
}

int CMessageList::OnCreate(LPCREATESTRUCTA cs) {
  if (CMDIChildWnd::OnCreate(cs) == -1) return -1;
  if (!list_.Create(kListStyle, CRect(0, 26, 10, 36), this, IDC_MESSAGE_LIST)) return -1;
  SetWindowText(folderTitle_ + kListTitlePlaceholder);
  LoadContents();
  int lines = list_.GetCount();
  if (lines > 0) {
    list_.SetSel(lines - 1);
    list_.SetCaretIndex(lines - 1);
  }
  LoadMesslistFont("MesslistFont");
  if (listFont_.CreateFontIndirect(&MesslistFont)) ApplyListFont();
  if (itemHeight_ <= 0) itemHeight_ = 10;
  ListItemHeight = itemHeight_;
  alive_ = -1;
  return 0;
}

void CMessageList::ApplyListFont() {
  itemHeight_ = MeasureFont(m_hWnd, static_cast<HFONT>(listFont_.m_hObject));
  if (itemHeight_ <= 0) itemHeight_ = 10;
  list_.font = static_cast<HFONT>(listFont_.m_hObject);
  list_.SetItemHeight(0, itemHeight_);
  list_.SetFont(&listFont_);
}

int CMessageList::AddLine(CMessageEntry* entry, int index) {
  int line = list_.InsertString(index, "");
  if (line == LB_ERRSPACE) return -2;
  if (line < 0) return -1;
  list_.SetItemDataPtr(line, entry);
  return line;
}

BOOL CMessageList::DeleteLine(int line) { return list_.DeleteString(line) != LB_ERR; }

void CMessageList::DeleteAllLines() {
  if (list_.m_hWnd) list_.ResetContent();
}

CMessageEntry* CMessageList::NewEntry(const SRow& row, WORD openCount) {
  LPSPropValue values = CopyRowInColumns(row.cValues, row.lpProps);
  if (!values) return nullptr;
  auto* entry = new CMessageEntry(kMessageColumnCount, values, openCount);
  entry->MapStrings();
  return entry;
}

// The whole table, at once; a line that does not fit ends the load. Counts grow only with the lines added.
int CMessageList::LoadContents() {
  BeginWaitCursor();
  unreadCount_ = 0;
  int result = 0;
  ULONG count = 0;
  LPSRowSet rows = nullptr;
  if (contents_) {
    contents_->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
    contents_->GetRowCount(0, &count);
    if (count > 0) {
      contents_->SetColumns(const_cast<LPSPropTagArray>(MessageListColumns()), 0);
      if (MapiFailed(GetScode(contents_->QueryRows(static_cast<LONG>(count), 0, &rows)))) rows = nullptr;
    }
  }
  if (rows) list_.SendMessage(LB_INITSTORAGE, rows->cRows, 0);
  for (ULONG r = 0; rows && r < rows->cRows; ++r) {
    SRow& row = rows->aRow[r];
    if (result == -2 || !row.lpProps) continue;  // the rest is freed below
    auto* entry = new CMessageEntry(row.cValues, row.lpProps);
    row.lpProps = nullptr;
    entry->MapStrings();
    result = AddLine(entry);
    if (result < 0) {
      delete entry;
      continue;
    }
    if (!entry->Read()) ++unreadCount_;
  }
  if (rows) {
    for (ULONG r = 0; r < rows->cRows; ++r)
      if (rows->aRow[r].lpProps) Mapi.freeBuffer(rows->aRow[r].lpProps);
    Mapi.freeBuffer(rows);
  }
  rowCount_ = list_.GetCount();
  UpdateTitle(result);
  RefreshReadWindows();
  EndWaitCursor();
  return result;
}

void CMessageList::UpdateTitle(int lastResult) {
  if (lastResult == -2) AfxMessageBox("This folder is too large to show all the messages.", MB_ICONEXCLAMATION);
  CString current;
  GetWindowText(current);
  std::string title = MessageListTitle(current.str(), rowCount_, LoadedString(IDS_MESSAGES).str());
  SetWindowText(title.c_str());
  if (title.find("\\IN-TRAY") != std::string::npos && TheMainWindow)
    TheMainWindow->SetMailIndicator(unreadCount_ == 0 ? 1 : 0);
}

int CMessageList::FindRow(const CListBox& list, ULONG length, const void* id) {
  if (!length || !id) return -1;
  for (int line = 0; line < list.GetCount(); ++line) {
    DWORD_PTR data = list.GetItemData(line);
    auto* entry = reinterpret_cast<const CMessageEntry*>(data);
    if (entry && data != static_cast<DWORD_PTR>(LB_ERR) && entry->HasEntryId(length, id)) return line;
  }
  return -1;
}

int CMessageList::FindEntry(ULONG length, const void* id) const { return FindRow(list_, length, id); }

CMessageList* CMessageList::FindWindowForFolder(LPMAPIFOLDER folder) {
  CEntryID id = FolderEntryId(folder);
  HWND found = FindListWindowForFolderId(id.Length(), id.Bytes());
  return found ? static_cast<CMessageList*>(CWnd::FromHandlePermanent(found)) : nullptr;
}

void CMessageList::CloseWindow() { OnClose(); }

void CMessageList::ReadWindowClosed(ULONG length, const void* id) {
  if (!alive_) return;
  if (CMessageEntry* entry = list_.Entry(FindEntry(length, id)))
    if (entry->openCount > 0) --entry->openCount;
}

void CMessageList::OnClose() {
  CString title;
  GetWindowText(title);
  NotifyReadWindows(title, m_hWnd);
  alive_ = 0;
  DestroyWindow();
}

void CMessageList::OnDestroy() {
  DeleteAllLines();
  CMDIChildWnd::OnDestroy();
}

void CMessageList::OnSize(UINT type, int cx, int cy) {
  CMDIChildWnd::OnSize(type, cx, cy);
  if (!list_.m_hWnd) return;
  CRect client;
  GetClientRect(client);
  list_.MoveWindow(0, kHeaderHeight, client.Width(), client.Height() - kHeaderHeight);
}

void CMessageList::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(client);
  Draw3DFrame(&dc, client, kHeaderHeight);
  std::string header =
      MessageHeaderText(LoadedString(IDS_NAME_CAPTION), LoadedString(IDS_LABEL_SUBJECT), LoadedString(IDS_LABEL_DATE));
  HGDIOBJ old = listFont_.m_hObject ? ::SelectObject(dc.m_hDC, listFont_.m_hObject) : nullptr;
  ::SetTextColor(dc.m_hDC, RGB(0, 0, 255));
  ::SetBkColor(dc.m_hDC, RGB(192, 192, 192));
  ::TextOutA(dc.m_hDC, 8, 5, header.c_str(), static_cast<int>(header.size()));
  ::SetBkColor(dc.m_hDC, ::GetSysColor(COLOR_WINDOW));
  ::SetTextColor(dc.m_hDC, ::GetSysColor(COLOR_WINDOWTEXT));
  if (old) ::SelectObject(dc.m_hDC, old);
}

void CMessageList::OnSetFocus(CWnd* old) {
  CMDIChildWnd::OnSetFocus(old);
  if (list_.m_hWnd) list_.SetFocus();
}

LRESULT CMessageList::OnRestore(WPARAM, LPARAM) {
  MDIRestore();
  return 0;
}

void CMessageList::OnSetFont() {
  LOGFONTA current = {};
  HGDIOBJ font = listFont_.m_hObject ? listFont_.m_hObject : ::GetStockObject(SYSTEM_FIXED_FONT);
  ::GetObjectA(font, sizeof current, &current);
  CFontDialog dialog(&current, 0x4041, nullptr, this);
  if (dialog.DoModal() == IDOK) {
    LOGFONTA chosen;
    dialog.GetCurrentFont(&chosen);
    listFont_.DeleteObject();
    if (listFont_.CreateFontIndirect(&chosen)) {
      BeginWaitCursor();
      ApplyListFont();
      ListItemHeight = itemHeight_;
      MesslistFont = chosen;
      EndWaitCursor();
    }
  }
  Invalidate();
  list_.Invalidate();
  SaveMesslistFont("MesslistFont", itemHeight_);
}
