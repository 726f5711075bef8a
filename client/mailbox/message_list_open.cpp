// A message list's commands that open messages (in read windows, or in compose windows as replies and
// forwards), move and extend the selection from the keyboard, and select all lines.
#include <string>

#include "boxes.h"
#include "mail_app.h"
#include "client_state.h"
#include "list_operations.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "message_list_open.h"
#include "modal.h"
#include "reply_title.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

namespace {

// Opens the message of a line and hands it to a new read window, an existing one or a compose
// window, and moves the selection by keyboard. The commands choose a line and a mode, and
// OpenMessage does the rest: it fetches the message from the folder, marks it read, fills the
// shared message reference and passes both on. Open counts are raised here for the read windows,
// and deletion relies on them. Keys arrive through OnListKey, which records the Shift state that
// MoveSelection goes by.
const long kListHelpContext = 785;

CMailApp* App() { return static_cast<CMailApp*>(AfxGetApp()); }

bool ReplyWanted() { return App() && App()->CanReply(); }

// Goes from the document to its first view, the view's parent frame and the reader behind that
// window. A null at one step carries through to the end, so a null document gives null as well.
CMessageReader* FirstReaderOf(CDocument* doc) {
  POSITION at = doc ? doc->GetFirstViewPosition() : nullptr;
  CView* view = at ? doc->GetNextView(at) : nullptr;
  CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
  return frame ? ReaderOfWindow(frame->m_hWnd) : nullptr;
}

}  // namespace

UINT DefaultReplyCommand() {
  const struct {
    const char* key;
    UINT command;
  } kinds[] = {{"sender", ID_REPLY_SENDER},
               {"senderinc", ID_REPLY_SENDER_INCLUDE},
               {"all", ID_REPLY_ALL},
               {"allinc", ID_REPLY_ALL_INCLUDE}};
  for (const auto& kind : kinds)
    if (ReadSettingInt("reply_defaults", kind.key, 0) != 0) return kind.command;
  return ID_REPLY_SENDER;
}

int CMessageList::CaretLine() const { return list_.GetCaretIndex(); }

void CMessageList::OnOpen() {
  int selected = list_.GetSelCount();
  if (selected <= 0) return;
  int line = CaretLine();
  // One message is opened even when several lines are selected: the buffer has room for one index,
  // and the first selected line fills it.
  if (selected > 1) list_.GetSelItems(1, &line);
  OpenMessage(line, kOpenInNewReader, 0, nullptr);
}

void CMessageList::OnReplyForward(UINT command) {
  int line = CaretLine();
  if (line < 0 || line >= list_.GetCount() || !ReplyWanted()) return;
  // The command identifier doubles as the mode. OpenMessage treats whatever is not one of its
  // three read-window modes as a reply or forward, so these identifiers must differ from 1, 2 and
  // 3.
  OpenMessage(line, command, 0, nullptr);
}

void CMessageList::OnReplyDefault() { OnReplyForward(DefaultReplyCommand()); }

void CMessageList::OnForward() { OnReplyForward(ID_FORWARD); }

void CMessageList::OnUpdateReplyForward(CCmdUI* cmdUI) { cmdUI->Enable(ReplyWanted() && list_.GetSelCount() == 1); }

void CMessageList::OnUpdateNext(CCmdUI* cmdUI) {
  int lines = list_.GetCount();
  cmdUI->Enable(list_.GetSelCount() == 1 && lines > 0 && list_.GetSel(lines - 1) <= 0);
}

void CMessageList::OnUpdatePrevious(CCmdUI* cmdUI) {
  cmdUI->Enable(list_.GetSelCount() == 1 && list_.GetCount() > 0 && list_.GetSel(0) <= 0);
}

void CMessageList::OpenMessage(int line, UINT mode, DWORD_PTR readerValue, HWND reader) {
  if (line < 0 || line >= list_.GetCount()) {
    ErrorBox(IDS_INVALID_SELECTION, IDS_MODULE_MESSLIST, 10);
    return;
  }
  CMessageEntry* entry = list_.Entry(line);
  if (!entry) {
    modal::ShowMessageBox(m_hWnd, "List box error", "OpenMessage", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  BeginWaitCursor();
  ShowStatus(IDS_OPENING);
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  BYTE none = 0;
  ULONG idLength = entry->EntryIdLength();
  // An empty identifier still goes out with a valid pointer, to one local byte.
  LPENTRYID id = idLength ? entry->EntryId() : reinterpret_cast<LPENTRYID>(&none);
  if (!folder_ || MapiFailed(GetScode(folder_->OpenEntry(idLength, id, nullptr, 0, &type, &object)))) object = nullptr;
  ShowStatus(IDS_READY);
  // The type is checked before the cast below, and an object of another kind is released here.
  // Both early ends also close the wait cursor that was begun above.
  if (!object || type != MAPI_MESSAGE) {
    if (object) object->Release();
    EndWaitCursor();
    ErrorBox(IDS_NO_SUCH_MESSAGE, IDS_MODULE_MESSLIST, 11);
    return;
  }
  auto* message = static_cast<LPMESSAGE>(object);
  message->SetReadFlag(1);
  // The row-modified notification may have replaced the line's record: it is fetched again.
  entry = list_.Entry(line);
  int last = list_.GetCount() - 1;
  messageRef_.hasNext = line != last ? 1 : 0;
  messageRef_.hasPrevious = line != 0 ? 1 : 0;
  messageRef_.subject = entry && entry->Subject() ? entry->Subject() : "";
  messageRef_.value = readerValue;
  messageRef_.listWindow = m_hWnd;
  messageRef_.readWindow = reader;
  // The identifier is copied out of the record, so it stays valid until the end of this method
  // even if the record is replaced while a window loads.
  std::string idBytes = EntryIdBytes(entry);
  const BYTE* idData = reinterpret_cast<const BYTE*>(idBytes.data());
  ULONG idSize = static_cast<ULONG>(idBytes.size());

  // Replies and forwards do not count as open. The count rises before a reader is found, which is
  // why the new-window branch takes it back when none appears.
  if ((mode == kOpenInNewReader || mode == kOpenInReader || mode == kOpenAfterDeletion) && entry) ++entry->openCount;
  // After a deletion the selection is left as the list has set it.
  if (mode != kOpenAfterDeletion) list_.SetSel(line, TRUE);
  if (mode == kOpenInNewReader) {
    CDocument* doc = App() ? App()->NewReadWindow() : nullptr;
    if (CMessageReader* opened = FirstReaderOf(doc)) {
      doc->SetTitle(messageRef_.subject);
      opened->ApplyFixedFont();
      // The new document's address replaces the caller's value, and it must be in place before
      // SetMessage hands the reference over.
      messageRef_.value = reinterpret_cast<DWORD_PTR>(doc);
      opened->SetMessage(message, idData, idSize, messageRef_);
      opened->LoadMessage();
    } else if (entry && entry->openCount > 0) {
      --entry->openCount;  // no window shows it
    }
  } else if (mode == kOpenInReader || mode == kOpenAfterDeletion) {
    // After a deletion the reader is only given the message; its title and the loading are left to
    // the caller.
    if (CMessageReader* target = ReaderOfWindow(reader)) {
      if (mode == kOpenInReader) target->SetReaderTitle(messageRef_.subject);
      target->SetMessage(message, idData, idSize, messageRef_);
      if (mode == kOpenInReader) target->LoadMessage();
    }
  } else if (ReplyWanted()) {
    CString title;
    // A forward goes out with an empty title, as only replies get the prefix here.
    if (mode != ID_FORWARD) {
      CString prefix = LoadedString(IDS_REPLY_PREFIX);
      title = ReplyTitle(messageRef_.subject.str(), prefix.str()).c_str();
    }
    App()->StartReply(title, message, mode);
  }
  // Drops the reference that OpenEntry gave; a reader holds its own.
  message->Release();
  EndWaitCursor();
}

// Down and Up: without Shift the target line becomes the only selected line and the anchor; with Shift the
// selection runs from the anchor to the target.
void CMessageList::MoveSelection(int step) {
  int lines = list_.GetCount();
  int caret = CaretLine();
  int target = caret + step;
  // Steps past an end stay on it: from caret 9 of ten lines, Down gives 10 and is cut to 9. An
  // empty list ends up with target 0, which the checks on `lines` below stop.
  if (target > lines - 1) target = lines - 1;
  if (target < 0) target = 0;
  bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
  if (!shiftFlag_) {
    if (ctrl || lines <= 0) return;
    list_.SetSel(-1, FALSE);
    list_.SetSel(target, TRUE);
    anchor = target;
    list_.SetCaretIndex(target);
    return;
  }
  if (ctrl || lines <= 0 || target == caret) return;
  // The anchor may lie outside the list after lines have gone; the caret then takes its place.
  int from = anchor >= 0 && anchor < lines ? anchor : caret;
  bool caretSelected = list_.GetSel(caret) > 0, targetSelected = list_.GetSel(target) > 0;
  int low = from < target ? from : target, high = from < target ? target : from;
  for (int line = 0; line < lines; ++line) {
    if (list_.GetSel(line) <= 0) continue;
    bool outside = line < low || line > high;
    if ((caretSelected || !targetSelected) ? outside : true) list_.SetSel(line, FALSE);
  }
  if (caretSelected && targetSelected) {
    list_.SetSel(caret, TRUE);
    list_.SetSel(target, TRUE);
  } else if (targetSelected) {
    anchor = target;
  } else {
    list_.SetSel(target, TRUE);
  }
  list_.SetCaretIndex(target);
}

// The list control's keys (LBS_WANTKEYBOARDINPUT): -2 when handled here, -1 for the control's own handling.
LRESULT CMessageList::OnListKey(WPARAM wParam, LPARAM) {
  UINT key = LOWORD(wParam);
  // Sampled before the switch, because the steps below depend on it through MoveSelection.
  shiftFlag_ = ::GetKeyState(VK_SHIFT) < 0;
  switch (key) {
    case VK_F1:
      if (App()) App()->HelpContext(kListHelpContext);
      return -1;
    case VK_DOWN:
      OnNext();
      return -2;
    case VK_UP:
      OnPrevious();
      return -2;
    case VK_RETURN:
      OnOpen();
      return -2;
    case VK_DELETE:
    case VK_BACK:
    case VK_OEM_PERIOD:
    case VK_DECIMAL:
      // SendMessage returns only when the command has been handled, so the deletion is over before
      // the control gets its answer.
      SendMessage(WM_COMMAND, ID_DELETE_MESSAGES);
      return -2;
    default:
      return -1;
  }
}
