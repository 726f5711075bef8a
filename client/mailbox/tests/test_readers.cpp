/*
 * Finds and counts test readers by walking the main window's child windows, so no separate list is
 * kept and a reader counts as long as its window exists. UseTestReaderLinks puts the functions
 * here into the shared ReaderLinks. Navigation requests gather in g_calls, which ClearReaderLinks
 * leaves readable.
 */
#include "test_readers.h"

#include "client_state.h"
#include "main_window.h"
#include "message_list_readers.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CTestReader, CMDIChildWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

std::vector<NavigationCall> g_calls;

struct Search {
  const std::string* id;
  HWND except;
  CTestReader* found;
};

BOOL CALLBACK MatchReader(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  auto* reader = dynamic_cast<CTestReader*>(CWnd::FromHandlePermanent(window));
  // TRUE continues the enumeration and FALSE ends it at the first match. Detached readers are
  // passed over here, though CountReader still counts them.
  if (!reader || window == search->except || reader->detached || reader->id != *search->id) return TRUE;
  search->found = reader;
  return FALSE;
}

CWnd* FindReader(ULONG length, const void* id, HWND except) {
  // Built with an explicit length, so identifiers that contain zero bytes are compared whole.
  std::string wanted(static_cast<const char*>(id), length);
  Search search = {&wanted, except, nullptr};
  ::EnumChildWindows(TheMainWindow->m_hWnd, MatchReader, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK CountReader(HWND window, LPARAM context) {
  if (dynamic_cast<CTestReader*>(CWnd::FromHandlePermanent(window))) ++*reinterpret_cast<int*>(context);
  return TRUE;
}

// As the list does for a read window that moves on: the message's line loses its count and the neighbour
// becomes the only selected line.
int Navigate(CMessageList& list, int direction, CDocument*, ULONG length, const void* id, HWND, BOOL afterDeletion) {
  // Recorded before any check, so requests that move nothing are seen too.
  g_calls.push_back({direction, afterDeletion});
  if (direction == 0) return 196;
  int line = list.FindEntry(length, id);
  if (line < 0) return 198;
  if (list.List().Entry(line)->openCount > 0) --list.List().Entry(line)->openCount;
  int target = direction == 177 ? line + 1 : line - 1;
  // Index -1 clears every line of a multiple-selection list box.
  list.List().SetSel(-1, FALSE);
  list.List().SetSel(target, TRUE);
  list.List().Entry(target)->openCount++;
  return 196;
}

}  // namespace

CTestReader* CTestReader::Open(CMessageList* list, int line) {
  auto* reader = new CTestReader;
  CMessageEntry* entry = list->List().Entry(line);
  reader->list = list;
  reader->id.assign(reinterpret_cast<const char*>(entry->EntryId()), entry->EntryIdLength());
  if (!reader->LoadFrame(IDR_MESSAGE_LIST, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, TheMainWindow)) return nullptr;
  reader->SetWindowText((std::string("Reader ") + entry->Subject()).c_str());
  // Counted only once the frame exists, so a failed load leaves the line's count as it was.
  ++entry->openCount;
  return reader;
}

void CTestReader::OnClose() {
  if (refusesToClose) return;
  if (!detached) list->ReadWindowClosed(static_cast<ULONG>(id.size()), id.data());
  // Must come last: an MFC frame deletes itself when its window is destroyed, and the list needs
  // the identifier before that.
  DestroyWindow();
}

void UseTestReaderLinks() {
  g_calls.clear();
  ReaderLinks.findReadWindow = FindReader;
  ReaderLinks.closeReadWindow = [](CWnd* reader) { reader->SendMessage(WM_CLOSE); };
  ReaderLinks.detachReadWindow = [](CWnd* reader) { static_cast<CTestReader*>(reader)->detached = true; };
  ReaderLinks.navigateFromReader = Navigate;
}

void ClearReaderLinks() { ReaderLinks = MessageListReaderLinks(); }

std::vector<NavigationCall>& NavigationCalls() { return g_calls; }

int OpenReaders() {
  int count = 0;
  if (TheMainWindow) ::EnumChildWindows(TheMainWindow->m_hWnd, CountReader, reinterpret_cast<LPARAM>(&count));
  return count;
}
