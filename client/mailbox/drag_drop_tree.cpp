// The folder tree's own mouse handling: a press selects, a drag of a folder to another row copies or moves it
// there, a click starts the double-click timer; and the drops of folders and messages on the tree's rows.
#include <cstdlib>
#include <string>

#include "boxes.h"
#include "client_state.h"
#include "drag_drop.h"
#include "folder_family.h"
#include "folder_rows.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "resource.h"
#include "settings_file.h"
#include "store_tree.h"
#include "store_window.h"
#include "window_helpers.h"

namespace {

const int kClickSlack = 4;
const int kIndentPerDepth = 12;

CMStoreWindow* StoreOf(const mstore_list* tree) {
  CWnd* parent = tree->GetParent();
  return parent && parent->IsKindOf(RUNTIME_CLASS(CMStoreWindow)) ? static_cast<CMStoreWindow*>(parent) : nullptr;
}

// The tree under a point of the screen: a window with the tree's control id.
mstore_list* TreeAt(CPoint screen) {
  HWND window = ::WindowFromPoint(screen);
  if (!window || ::GetDlgCtrlID(window) != IDC_STORE_TREE) return nullptr;
  CWnd* object = CWnd::FromHandlePermanent(window);
  return object && object->IsKindOf(RUNTIME_CLASS(mstore_list)) ? static_cast<mstore_list*>(object) : nullptr;
}

}  // namespace

int mstore_list::ItemFromPoint(CPoint screen) const { return ListItemAt(*this, screen); }

int mstore_list::HighlightDropTarget(CPoint screen) {
  int row = ItemFromPoint(screen);
  if (row == dragRow_) return row;
  FolderRow text = ParseFolderRow(RowText(row).str());
  CClientDC dc(this);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
  HGDIOBJ old = font ? ::SelectObject(dc.m_hDC, font) : nullptr;
  SIZE measured = {};
  ::GetTextExtentPoint32A(dc.m_hDC, text.name.c_str(), static_cast<int>(text.name.size()), &measured);
  int height = GetItemHeight(0);
  int left = kIndentPerDepth * text.depth;
  int top = (row - GetTopIndex()) * height;
  frameNew_.SetRect(left, top, left + measured.cx, top + height);
  ::FrameRect(dc.m_hDC, &frameDrawn_, ::GetSysColorBrush(COLOR_WINDOW));
  ::FrameRect(dc.m_hDC, &frameNew_, ::GetSysColorBrush(COLOR_HIGHLIGHT));
  if (old) ::SelectObject(dc.m_hDC, old);
  frameDrawn_ = row == GetCurSel() ? CRect() : frameNew_;
  UpdateWindow();
  dragRow_ = row;
  return row;
}

void mstore_list::ClearDropTarget() {
  dragRow_ = -1;
  frameDrawn_.SetRectEmpty();
  Invalidate();
}

void mstore_list::OnLButtonDown(UINT, CPoint point) {
  DragCursors cursors;
  int defaultMode = DefaultDropMode();
  HCURSOR modeCursor = defaultMode == 1 ? cursors.moveOne : cursors.copyOne;
  doubleClicked = FALSE;
  if (GetCount() == 0) return;
  SetCapture();
  CPoint press = point;
  ClientToScreen(&press);
  UINT doubleClickTime = DoubleClickTime();
  int mode = defaultMode;
  dragRow_ = -1;
  frameDrawn_.SetRectEmpty();
  mstore_list* over = this;
  CPoint at = press;  // where the button went up: the press itself when it was up already
  if (ItemFromPoint(at) != GetCurSel()) SetCurSel(ItemFromPoint(at));
  while (LeftButtonDown()) {
    at = CursorPosition();
    over = TreeAt(at);
    mode = FolderDropMode(defaultMode);
    modeCursor = mode == 1 ? cursors.moveOne : cursors.copyOne;
    if (std::abs(at.x - press.x) <= kClickSlack && std::abs(at.y - press.y) <= kClickSlack) {
      int row = ItemFromPoint(at);
      if (row != GetCurSel()) SetCurSel(row);
    } else if (over && (over->GetStyle() & LBS_OWNERDRAWFIXED)) {
      ::SetCursor(modeCursor);
      over->HighlightDropTarget(at);
    } else {
      ::SetCursor(cursors.noDrop);
      SendMessage(WM_VSCROLL, at.y < press.y ? SB_LINEUP : SB_LINEDOWN, 0);
    }
    PauseBetweenPasses();
  }
  ReleaseCapture();
  ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));  // IDC_ARROW
  ClearDropTarget();
  over = TreeAt(at);
  if (!over) return;
  int dragged = GetCurSel();
  int target = over->ItemFromPoint(at);
  if (dragged <= 0) return;
  if (dragged == target) {
    SetTimer(kClickTimer, doubleClickTime);
    return;
  }
  CMStoreWindow* store = StoreOf(this);
  LPMAPIFOLDER folder = store ? store->OpenFolderAt(dragged) : nullptr;
  if (!folder) return;
  CString name = ParseFolderRow(RowText(dragged).str()).name.c_str();
  over->DropOnFolder(folder, name, kDropFolder, m_hWnd, mode, nullptr);
  folder->Release();
}

void mstore_list::OnLButtonDblClk(UINT, CPoint) { doubleClicked = TRUE; }

void mstore_list::OnTimer(UINT_PTR id) {
  KillTimer(id);
  if (doubleClicked)
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, ID_OPEN_FOLDER);
}

void mstore_list::OnSetFocus(CWnd*) {}

void mstore_list::DropOnFolder(LPMAPIFOLDER folder, const CString& name, int kind, HWND source, int mode,
                               LPENTRYLIST entries) {
  int target = ItemFromPoint(CursorPosition());
  if (kind == kDropMessages)
    DropMessages(target, source, mode, entries);
  else if (kind == kDropFolder)
    DropFolder(target, folder, name, mode);
}

void mstore_list::DropMessages(int target, HWND source, int mode, LPENTRYLIST entries) {
  CMStoreWindow* store = StoreOf(this);
  LPMAPIFOLDER folder = target > 0 && store ? store->OpenFolderAt(target) : nullptr;
  CWnd* sourceList = ::IsWindow(source) ? CWnd::FromHandlePermanent(source) : nullptr;
  CWnd* sourceWindow = sourceList ? sourceList->GetParent() : nullptr;
  if (target == 0) WarningBox(IDS_NO_DROP_ON_ROOT, IDS_MODULE_MSTORE, 7);
  if (folder && sourceWindow && sourceWindow->IsKindOf(RUNTIME_CLASS(CMessageList))) {
    CString title = store->Title() + " : " + store->GetFolderPath(target);
    static_cast<CMessageList*>(sourceWindow)->DropMessagesOnFolder(sourceList, title, folder, mode, entries);
    sourceList->SetFocus();
  }
  if (folder) folder->Release();
}

void mstore_list::DropFolder(int target, LPMAPIFOLDER folder, const CString& name, int mode) {
  CMStoreWindow* store = StoreOf(this);
  if (!store || target < 0) return;
  CString targetName = ParseFolderRow(RowText(target).str()).name.c_str();
  CEntryID draggedId = FolderEntryId(folder);
  int draggedRow = store->RowOfFolder(draggedId.Length(), draggedId.Bytes());
  bool confirm = ReadSettingInt("environment", "confirm_drag_operations", 1) == 1;
  FolderDropQuestion question =
      MakeFolderDropQuestion(LoadedString(mode == 1 ? IDS_MOVE_VERB : IDS_COPY_VERB).str(), store->Title().str(),
                             name.str(), LoadedString(IDS_FOLDER_TO).str(), targetName.str(),
                             LoadedString(IDS_QUESTION_MARK).str(), LoadedString(IDS_ROOT_FOLDER).str());
  if (confirm && question.same) return;
  // The store refuses it too; the user is told why.
  if (draggedRow >= 0 && InSubtree(store->RowTexts(), draggedRow, target)) {
    WarningBox(IDS_FOLDER_INTO_ITSELF, IDS_MODULE_MSTORE, 14);
    return;
  }
  if (confirm && ConfirmBoxText(question.text.c_str()) != IDOK) {
    SetFocus();
    Invalidate();
    return;
  }
  LPMAPIFOLDER destination = store->OpenFolderAt(target);
  if (!destination) return;
  if (destination == folder) {
    destination->Release();
    return;
  }
  BeginWaitCursor();
  SCODE sc = GetScode(folder->CopyFolder(destination, const_cast<char*>(""), 0, nullptr, mode == 1 ? FOLDER_MOVE : 0));
  EndWaitCursor();
  if (sc == MAPI_E_COLLISION) WarningBox(IDS_FOLDER_COLLISION, IDS_MODULE_MSTORE, 8);
  CEntryID destinationId = FolderEntryId(destination);
  store->FillFolderTree(0, destinationId.Length(),
                        reinterpret_cast<LPENTRYID>(const_cast<uint8_t*>(destinationId.Bytes())));
  destination->Release();
}
