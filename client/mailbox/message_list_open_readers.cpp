// A message list's services for the read windows it opened: stepping to the next or previous message,
// selecting a read window's message, and keeping their position flags as the list changes.
#include "client_state.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "message_list_open.h"

ReaderListServices TheReaderListServices;

// FromHandlePermanent finds only objects that MFC already keeps for a window and makes no
// temporary wrapper, so a child window without such an object gives nullptr and callers can pass
// any handle they meet.
CMessageReader* ReaderOfWindow(HWND window) {
  CWnd* object = window ? CWnd::FromHandlePermanent(window) : nullptr;
  return object ? dynamic_cast<CMessageReader*>(object) : nullptr;
}

CMessageList* LiveListOfWindow(HWND window) {
  // IsWindow is asked first because a handle may be kept longer than its window lives.
  CWnd* object = window && ::IsWindow(window) ? CWnd::FromHandlePermanent(window) : nullptr;
  auto* list = object && object->IsKindOf(RUNTIME_CLASS(CMessageList)) ? static_cast<CMessageList*>(object) : nullptr;
  return list && list->Alive() ? list : nullptr;
}

int CMessageList::NavigateFromReader(int direction, DWORD_PTR readerValue, ULONG length, const void* id, HWND reader,
                                     BOOL afterDeletion) {
  if (direction == 0) return kListDone;
  int selected = list_.GetSelCount();
  int last = list_.GetCount() - 1;
  int line = FindEntry(length, id);
  CMessageEntry* entry = list_.Entry(line);
  if (!entry) return kNotInList;
  // The read window is leaving this message, so the count drops before any return below; the test
  // keeps it from going under zero.
  if (entry->openCount > 0) --entry->openCount;
  // The deleted message still has its line at this point, so last == 0 means that it has no
  // neighbour to show.
  if (afterDeletion && last == 0) return kListSingle;
  int step = direction == kNextMessage ? 1 : -1;
  int target = -1;
  if (selected > 1) {
    for (int at = line + step; at >= 0 && at <= last && target < 0; at += step)
      if (list_.GetSel(at) > 0) target = at;
    if (target < 0) {
      target = line + step;
      if (!afterDeletion && target >= 0 && target <= last) list_.SetSel(target, TRUE);
    }
  } else {
    target = line + step;
    if (!afterDeletion && target >= 0 && target <= last) {
      list_.SetSel(line, FALSE);
      list_.SetSel(target, TRUE);
    }
  }
  UINT mode = kOpenInReader;
  if (afterDeletion) {
    if (target > last) target = last;
    if (target < 0) target = 0;
    mode = kOpenAfterDeletion;
  }
  OpenMessage(target, mode, readerValue, reader);
  return kListDone;
}

int CMessageList::SelectEntry(ULONG length, const void* id) {
  int line = FindEntry(length, id);
  if (line < 0) return kNotInList;
  // Index -1 addresses every line of a multiple-selection list box, so the message ends up as the
  // sole selection.
  list_.SetSel(-1, FALSE);
  list_.SetSel(line, TRUE);
  int lines = list_.GetCount();
  // A lone line is both first and last, so this test has to precede the other two.
  if (lines == 1) return kListSingle;
  if (line == 0) return kFirstLine;
  if (line == lines - 1) return kLastLine;
  return kListDone;
}

namespace {

BOOL CALLBACK RefreshReader(HWND window, LPARAM context) {
  auto* list = reinterpret_cast<CMessageList*>(context);
  CMessageReader* reader = ReaderOfWindow(window);
  if (!reader || !reader->Linked() || reader->Reference().listWindow != list->m_hWnd) return TRUE;
  int line = list->FindEntry(reader->EntryIdLength(), reader->EntryId());
  if (line >= 0) reader->SetPositionFlags(line != list->List().GetCount() - 1, line != 0);
  return TRUE;
}

}  // namespace

void CMessageList::RefreshReadWindows() {
  if (TheMainWindow && TheMainWindow->m_hWnd)
    ::EnumChildWindows(TheMainWindow->m_hWnd, RefreshReader, reinterpret_cast<LPARAM>(this));
}
