/*
 * Finds the read windows that show a given message and hands that search, with the actions built
 * on it, to the message list as function pointers. A search walks the main window's descendants
 * and compares entry identifiers, so no register of open read windows has to be kept up to date.
 * The pointers in ReaderLinks are empty until UseReadWindowLinks has run, and the entries for
 * navigating, deleting and saving simply forward to the list they are given.
 */
#include "message_list_readers.h"

#include <vector>

#include "client_state.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "message_list_open.h"

MessageListReaderLinks ReaderLinks;

namespace {

// Carries the query into the enumeration callback and the matches back out; it lives on the
// caller's stack, which is enough because EnumChildWindows returns only after the last callback.
struct ReaderSearch {
  ULONG length;
  const void* id;
  HWND except;
  bool firstOnly;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectReader(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<ReaderSearch*>(context);
  // The excepted window is treated like one that is no read window, so a reader can ask for others
  // showing its message without finding itself.
  CMessageReader* reader = window == search->except ? nullptr : ReaderOfWindow(window);
  if (!reader || !SameEntry(reader->EntryIdLength(), reader->EntryId(), search->length, search->id)) return TRUE;
  search->found.push_back(window);
  // FALSE ends the enumeration, so a search for the first window stops at its first match.
  return !search->firstOnly;
}

// The read windows that show the message, in window order; with `firstOnly` the first of them alone.
std::vector<HWND> ReadWindowsOf(ULONG length, const void* id, HWND except, bool firstOnly = false) {
  ReaderSearch search = {length, id, except, firstOnly, {}};
  if (TheMainWindow && TheMainWindow->m_hWnd && id && length)
    ::EnumChildWindows(TheMainWindow->m_hWnd, CollectReader, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

void UseReadWindowLinks() {
  ReaderLinks.findReadWindow = [](ULONG length, const void* id, HWND except) -> CWnd* {
    std::vector<HWND> found = ReadWindowsOf(length, id, except, true);
    return found.empty() ? nullptr : CWnd::FromHandlePermanent(found.front());
  };
  ReaderLinks.closeReadWindow = [](CWnd* window) {
    if (CMessageReader* reader = window ? ReaderOfWindow(window->m_hWnd) : nullptr) reader->CloseReader();
  };
  ReaderLinks.detachReadWindows = [](ULONG length, const void* id) {
    // The handles are gathered before any window is touched, and each is turned into its object
    // again just before use, so a window that has gone meanwhile is skipped.
    for (HWND window : ReadWindowsOf(length, id, nullptr))
      if (CMessageReader* reader = ReaderOfWindow(window)) reader->Detach();
  };
  ReaderLinks.navigateFromReader = [](CMessageList& list, int direction, DWORD_PTR readerValue, ULONG length,
                                      const void* id, HWND reader, BOOL afterDeletion) {
    return list.NavigateFromReader(direction, readerValue, length, id, reader, afterDeletion);
  };
  TheReaderListServices.deleteFromReader = [](CMessageList& list, HWND reader, const CString& title, ULONG length,
                                              const void* id, int direction) {
    return list.DeleteFromReader(reader, title, length, id, direction);
  };
  TheReaderListServices.saveToFolderFromReader = [](CMessageList& list, ULONG length, const void* id,
                                                    DWORD_PTR readerValue, HWND reader) {
    return list.SaveToFolderFromReader(length, id, readerValue, reader);
  };
}
