#include "list_windows.h"

#include "boxes.h"
#include "client_state.h"
#include "main_window.h"
#include "message_list.h"
#include "resource.h"
#include "store_window.h"

namespace {

const DWORD kListWindowStyle = 0x10CF0000;

CMStoreWindow* StoreWindow() {
  return CurrentStoreWindow && CurrentStoreWindow->IsKindOf(RUNTIME_CLASS(CMStoreWindow))
             ? static_cast<CMStoreWindow*>(CurrentStoreWindow)
             : nullptr;
}

struct FolderSearch {
  ULONG length;
  const void* id;
  HWND found;
};

BOOL CALLBACK MatchFolderList(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<FolderSearch*>(context);
  CWnd* object = CWnd::FromHandlePermanent(window);
  if (!object || !object->IsKindOf(RUNTIME_CLASS(CMessageList))) return TRUE;
  auto* list = static_cast<CMessageList*>(object);
  if (SameEntry(list->FolderIdLength(), list->FolderId(), search->length, search->id)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void OpenMessageList(const CString& title, const CInterfacePtr<IMAPIFolder>& folder, ULONG length, LPENTRYID id) {
  if (!TheMainWindow) return;
  if (FindMDIChild(TheMainWindow, 2, nullptr, 1, title)) return;
  auto* list = new CMessageList(title, folder, length, id);
  if (!list->LoadFrame(IDR_MESSAGE_LIST, kListWindowStyle, TheMainWindow)) {
    WarningBox(IDS_CANT_OPEN_WINDOW, IDS_MODULE_MAINWIN, 7);
    return;  // a window that failed its creation has deleted its object
  }
  if (CMStoreWindow* store = StoreWindow()) store->SetOpenMark(list->m_hWnd, length, id);
}

void NotifyReadWindows(const CString&, HWND list) {
  if (CMStoreWindow* store = StoreWindow()) store->ClearOpenMark(list);
  if (TheMainWindow)
    TheMainWindow->SendMessageToDescendants(WM_CLIENT_READERS_REFRESH, reinterpret_cast<WPARAM>(list), 0, TRUE, FALSE);
}

HWND FindListWindowForFolderId(ULONG length, const void* id) {
  if (!TheMainWindow || !TheMainWindow->m_hWnd || !id || !length) return nullptr;
  FolderSearch search = {length, id, nullptr};
  ::EnumChildWindows(TheMainWindow->m_hWnd, MatchFolderList, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
