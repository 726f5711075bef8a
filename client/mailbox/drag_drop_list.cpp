// A message list's own mouse handling: a press adjusts the selection, a drag of the selected lines drops them
// on a folder of the tree or on another list, a click starts the double-click timer; and the two drops of
// dragged messages.
#include <algorithm>
#include <cstdlib>

#include "boxes.h"
#include "client_state.h"
#include "drag_drop.h"
#include "entry_list.h"
#include "list_operations.h"
#include "main_window.h"
#include "message_list.h"
#include "resource.h"
#include "settings_file.h"
#include "store_tree.h"
#include "store_window_base.h"
#include "window_helpers.h"

BEGIN_MESSAGE_MAP(message_list, CListBox)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

// The line pressed last and the double-click flag, one for all the lists.
int PressedLine = -1;
BOOL ListDoubleClicked = FALSE;

const int kListTitleSuffix = 15;
const int kBandHeight = 31;

// What lies under the cursor during a drag of messages.
struct DropTarget {
  mstore_list* tree = nullptr;
  message_list* list = nullptr;  // a list's control, or the control of a list window shown as an icon
  HWND window = nullptr;         // the window dropped on
  bool Any() const { return tree || list; }
};

DropTarget TargetAt(CPoint screen) {
  DropTarget target;
  HWND window = ::WindowFromPoint(screen);
  CWnd* object = window ? CWnd::FromHandlePermanent(window) : nullptr;
  if (!object) return target;
  target.window = window;
  if (object->IsKindOf(RUNTIME_CLASS(message_list)))
    target.list = static_cast<message_list*>(object);
  else if (object->IsKindOf(RUNTIME_CLASS(CMessageList)) && object->IsIconic())
    target.list = &static_cast<CMessageList*>(object)->List();
  else if (object->IsKindOf(RUNTIME_CLASS(mstore_list)))
    target.tree = static_cast<mstore_list*>(object);
  return target;
}

CMessageList* WindowOf(CWnd* control) {
  CWnd* parent = control ? control->GetParent() : nullptr;
  return parent && parent->IsKindOf(RUNTIME_CLASS(CMessageList)) ? static_cast<CMessageList*>(parent) : nullptr;
}

// "Move Message[s] To: <target> ?", asked when drags are confirmed; true to go on.
bool ConfirmMessageDrop(int mode, const CString& target) {
  if (ReadSettingInt("environment", "confirm_drag_operations", 1) != 1) return true;
  CString blank(" ");
  CString question = LoadedString(mode == 1 ? IDS_MOVE_VERB : IDS_COPY_VERB) + blank + LoadedString(IDS_MESSAGES_TO) +
                     blank + target + blank + LoadedString(IDS_QUESTION_MARK);
  return ConfirmBoxText(question) == IDOK;
}

// Copies or moves the messages, with the wait cursor and the status line; false on a collision, which is shown.
bool CopyDroppedMessages(CCmdTarget* waiting, LPMAPIFOLDER from, LPMAPIFOLDER to, int mode, LPENTRYLIST entries,
                         int collisionNumber) {
  if (!from || !to) return false;
  waiting->BeginWaitCursor();
  ShowStatus(IDS_COPYING);
  ULONG done = 0;
  SCODE sc = GetScode(from->CopyMessages(entries, to, 0, nullptr, mode == 1 ? MESSAGE_MOVE : 0, &done));
  ShowStatus(IDS_READY);
  waiting->EndWaitCursor();
  if (sc == MAPI_E_COLLISION) ErrorBox(IDS_COLLISION, IDS_MODULE_MESSLIST, collisionNumber);
  return sc == S_OK;
}

}  // namespace

int message_list::ItemFromPoint(CPoint screen) const { return ListItemAt(*this, screen); }

void message_list::OnLButtonDown(UINT, CPoint point) {
  int defaultMode = DefaultDropMode();
  UINT doubleClickTime = DoubleClickTime();
  DragCursors cursors;
  if (GetCount() == 0) return;
  SetCapture();
  CPoint press = point;
  ClientToScreen(&press);
  int pressed = ItemFromPoint(press);
  PressedLine = pressed;
  ListDoubleClicked = FALSE;
  bool ctrl = KeyDown(VK_CONTROL), shift = KeyDown(VK_SHIFT);

  bool pending = false;
  auto selectRange = [this](int from, int to) {
    SendMessage(LB_SELITEMRANGE, TRUE, MAKELPARAM(std::min(from, to), std::max(from, to)));
  };
  if (!GetSel(pressed)) {
    if (!ctrl) SetSel(-1, FALSE);
    if (shift && mouseAnchor != -1)
      selectRange(mouseAnchor, pressed);
    else if (shift)
      SetSel(-1, FALSE);
    else
      SetSel(pressed, TRUE);
    SetCaretIndex(pressed);
  } else if (shift) {
    if (!(ctrl && mouseAnchor != -1)) SetSel(-1, FALSE);
    if (mouseAnchor != -1) {
      selectRange(mouseAnchor, pressed);
      SetCaretIndex(pressed);
    }
  } else {
    pending = true;  // a selection of several lines is dragged as it is
  }
  if (!shift) mouseAnchor = pressed;
  bool several = GetSelCount() > 1;
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (CWnd* parent = GetParent()) parent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

  int height = GetItemHeight(0);
  bool dragging = false;
  CPoint last = press, lastOverTree = press;
  mstore_list *scrolling = nullptr, *highlighted = nullptr;
  int mode = defaultMode;
  CPoint at = press;  // where the button went up: the press itself when it was up already
  while (LeftButtonDown()) {
    at = CursorPosition();
    if (!dragging) {
      int line = ItemFromPoint(at);
      dragging = std::abs(at.x - press.x) > height || std::abs(at.y - press.y) > height || line != pressed;
      pressed = line;
    }
    if (dragging) {
      DropTarget target = TargetAt(at);
      if (at != last) {
        if (target.tree) {
          target.tree->HighlightDropTarget(at);
          highlighted = target.tree;
          scrolling = target.tree;
          lastOverTree = at;
        } else if (target.list) {
          scrolling = nullptr;
        } else {
          ::SetCursor(cursors.noDrop);
        }
        last = at;
      }
      if (scrolling && target.window != scrolling->m_hWnd)
        scrolling->SendMessage(WM_VSCROLL, at.y < lastOverTree.y ? SB_LINEUP : SB_LINEDOWN, 0);
      if (target.Any()) {
        mode = MessageDropMode(defaultMode);
        ::SetCursor(cursors.For(mode, several));
      }
    }
    PauseBetweenPasses();
  }
  ReleaseCapture();
  ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));  // IDC_ARROW
  if (highlighted && ::IsWindow(highlighted->m_hWnd)) highlighted->ClearDropTarget();

  if (!dragging) {
    if (pending && ctrl) {
      SetSel(pressed, FALSE);
      mouseAnchor = -1;
    } else if (pending) {
      SetSel(-1, FALSE);
      SetSel(pressed, TRUE);
      mouseAnchor = pressed;
    }
    SetCaretIndex(pressed);
    PressedLine = pressed;
    SetTimer(kClickTimer, doubleClickTime);
    return;
  }
  DropTarget target = TargetAt(at);
  CMessageList* window = WindowOf(this);
  if (!target.Any() || target.list == this || !window) return;
  MessageEntryList entries;
  if (!window->BuildSelectedEntryList(0, 0, entries)) return;
  if (target.tree)
    target.tree->DropOnFolder(nullptr, "", kDropMessages, m_hWnd, mode, entries.Get());
  else
    window->DropOnMessageList(target.list, m_hWnd, target.window, mode, entries.Get(), window->Folder());
}

void message_list::OnLButtonDblClk(UINT, CPoint) { ListDoubleClicked = TRUE; }

void message_list::OnTimer(UINT_PTR id) {
  KillTimer(id);
  if (!ListDoubleClicked || PressedLine < 0 || PressedLine >= GetCount()) return;
  SetSel(-1, FALSE);
  SetSel(PressedLine, TRUE);
  SetCaretIndex(PressedLine);
  // The list window opens the line in a new read window on its control's double-click notice.
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_DBLCLK), reinterpret_cast<LPARAM>(m_hWnd));
}

void CMessageList::DropMessagesOnFolder(CWnd* source, const CString& targetTitle, LPMAPIFOLDER target, int mode,
                                        LPENTRYLIST entries) {
  if (source) source->SetFocus();
  if (ConfirmMessageDrop(mode, targetTitle)) CopyDroppedMessages(this, folder_.Get(), target, mode, entries, 12);
}

void CMessageList::DropOnMessageList(message_list* target, HWND source, HWND droppedOn, int mode, LPENTRYLIST entries,
                                     LPMAPIFOLDER sourceFolder) {
  CMessageList* targetWindow = WindowOf(target);
  if (!target || target->m_hWnd == source || !targetWindow) {
    if (CurrentStoreWindow) {
      CRect band(0, 0, 0, kBandHeight);
      CRect client;
      CurrentStoreWindow->GetClientRect(client);
      band.right = client.right;
      CurrentStoreWindow->RedrawWindow(band, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return;
  }
  CString title;
  targetWindow->GetWindowText(title);
  CString shown = title.GetLength() > kListTitleSuffix ? title.Left(title.GetLength() - kListTitleSuffix) : CString();
  if (ConfirmMessageDrop(mode, shown))
    CopyDroppedMessages(this, sourceFolder, targetWindow->Folder(), mode, entries, 9);
  if (::IsWindow(droppedOn)) ::SetFocus(droppedOn);
}
