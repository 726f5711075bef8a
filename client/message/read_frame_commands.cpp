// A read window's commands that go through the list that opened it (next and previous, deleting, filing)
// and those that start a compose window (replies and forwards).
#include "boxes.h"
#include "client_state.h"
#include "local_mapping.h"
#include "mail_app.h"
#include "main_window.h"
#include "message_list.h"
#include "read_frame.h"
#include "reply_title.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

namespace {

// AfxGetApp returns null when no application object exists, and the cast passes that null on.
CMailApp* App() { return static_cast<CMailApp*>(AfxGetApp()); }

// False without an application object, so a handler that has passed this check can use App()
// without testing it again.
bool ReplyWanted() { return App() && App()->CanReply(); }

}  // namespace

// Needs both a window still linked to its list and a delete service; the pointer is tested because
// OnDelete calls through it.
void CReadFrame::OnUpdateDelete(CCmdUI* cmdUI) {
  cmdUI->Enable(commandsEnabled_ && TheReaderListServices.deleteFromReader != nullptr);
}

void CReadFrame::OnUpdateSaveToFolder(CCmdUI* cmdUI) {
  cmdUI->Enable(commandsEnabled_ && TheReaderListServices.saveToFolderFromReader != nullptr);
}

void CReadFrame::OnUpdateReply(CCmdUI* cmdUI) { cmdUI->Enable(commandsEnabled_ && ReplyWanted()); }

// The main window stays disabled while the list shows the neighbour; a step the list refuses leaves the
// window as it was, ready for the next one.
void CReadFrame::Navigate(int direction) {
  // Without a list the step is dropped before the main window is disabled. While navigating_ is
  // set, the update handlers grey Next and Previous, so a second step can't be chosen during the
  // first.
  CMessageList* list = List();
  if (!list) return;
  CWnd* main = GetMDIFrame();
  if (main) main->EnableWindow(FALSE);
  navigating_ = TRUE;
  list->NavigateFromReader(direction, reference_.value, EntryIdLength(), EntryId(), m_hWnd, FALSE);
  navigating_ = FALSE;
  if (main) main->EnableWindow(TRUE);
}

void CReadFrame::OnDelete() {
  CMessageList* list = List();
  auto deleteFromReader = TheReaderListServices.deleteFromReader;
  if (!list || !deleteFromReader) return;
  CString title;
  GetWindowText(title);
  ToLocalCharset(title);
  // The handle and the entry id are copied because a step puts the neighbour's id into entryId_
  // and a close ends the object. From here on id names the message to delete and EntryId() the one
  // shown.
  HWND self = m_hWnd;
  std::string id = entryId_;
  int stopAtEnd = ReadSettingInt("environment", "stop_at_end_of_list", 0);
  int direction = 0;
  // The next message is preferred. On the last message, with hasNext 0 and hasPrevious 1, the step
  // goes backwards, or stays 0 when stop_at_end_of_list is set, and 0 closes the window.
  if (reference_.hasNext == 1)
    direction = kNextMessage;
  else if (reference_.hasPrevious == 1 && stopAtEnd == 0)
    direction = kPreviousMessage;
  // The question comes before any step or deletion, so a refusal leaves window and list unchanged.
  if (ReadSettingInt("environment", "deletion_prompt", 1) != 0) {
    CRect main = TheMainWindow ? WindowRectOf(TheMainWindow) : CRect();
    if (ConfirmDialog(IDS_CONFIRM_MESSAGE_DELETION, main.left + 200, main.top + 22) != IDOK) return;
  }
  // Works from locals only, because members can't be read after OnClose. The list is looked up
  // again by its handle, and nothing is deleted when it has gone too.
  auto closeAndDelete = [&]() {
    HWND listWindow = list->m_hWnd;
    OnClose();  // the window object is gone from here on
    if (CMessageList* still = LiveListOfWindow(listWindow))
      deleteFromReader(*still, self, title, static_cast<ULONG>(id.size()), id.data(), 0);
  };
  if (direction == 0) return closeAndDelete();
  // The window moves to the neighbour before the deletion, while the old message still has a place
  // in the list to step from.
  int stepped =
      list->NavigateFromReader(direction, reference_.value, static_cast<ULONG>(id.size()), id.data(), self, TRUE);
  if (stepped == kNotInList) return;
  if (stepped == kListSingle) return closeAndDelete();
  int deleted = deleteFromReader(*list, self, title, static_cast<ULONG>(id.size()), id.data(), direction);
  // If the deletion has destroyed this window, the members below no longer exist.
  if (!::IsWindow(self)) return;
  bool stoppedAtEnd = deleted == kLastLine && stopAtEnd == 1;
  int selected = 0;
  if (deleted == kListSingle) reference_.hasNext = reference_.hasPrevious = 0;
  if (deleted != kListSingle && deleted != kNotInList && !stoppedAtEnd) {
    // Selects the neighbour in the list and corrects the position flags from the line it landed
    // on, so that Next and Previous match the shortened list.
    CMessageList* live = LiveListOfWindow(reference_.listWindow);
    selected = live ? live->SelectEntry(EntryIdLength(), EntryId()) : kNotInList;
    if (selected == kListSingle || selected == kNotInList) reference_.hasNext = reference_.hasPrevious = 0;
    if (selected == kFirstLine) reference_.hasPrevious = 0;
    if (selected == kLastLine) reference_.hasNext = 0;
  }
  if (deleted == kNotInList || selected == kNotInList) return;
  LoadMessage();
  SetReaderTitle(reference_.subject);
}

void CReadFrame::OnSaveToFolder() {
  CMessageList* list = List();
  if (!list || !TheReaderListServices.saveToFolderFromReader) return;
  std::string id = entryId_;
  int bits = TheReaderListServices.saveToFolderFromReader(*list, static_cast<ULONG>(id.size()), id.data(),
                                                          reference_.value, m_hWnd);
  // Bits 1 and 2 together mean detached, 4 a next message, 8 a previous one, and 2 alone is enough
  // to close. For example 12 keeps the window open with both neighbours, and 3 detaches and closes
  // it. OnClose stays last because the object ends there.
  detached_ = (bits & 3) == 3;
  reference_.hasNext = (bits & 4) ? 1 : 0;
  reference_.hasPrevious = (bits & 8) ? 1 : 0;
  if (bits & 2) OnClose();
}

void CReadFrame::StartReply(UINT command) {
  if (!commandsEnabled_ || !ReplyWanted()) return;
  CString prefix = LoadedString(IDS_REPLY_PREFIX);
  // LoadMessage has already converted header_.subject to the local character set, so the prefix is
  // converted as well before ReplyTitle sees the two together.
  ToLocalCharset(prefix);
  CString title = ReplyTitle(header_.subject.str(), prefix.str()).c_str();
  CInterfacePtr<IMessage> original = message_;  // the compose window may outlive this window's message
  App()->StartReply(title, original.Get(), command);
}

void CReadFrame::OnReplyDefault() { StartReply(DefaultReplyCommand()); }

void CReadFrame::OnForward() {
  if (!commandsEnabled_ || !ReplyWanted()) return;
  CString title;
  // The window title is only a starting value: for a forward, CComposeFrame::InitReplyForward puts
  // the source's own subject in its place.
  GetWindowText(title);
  CInterfacePtr<IMessage> original = message_;
  App()->StartReply(title, original.Get(), ID_FORWARD);
}
