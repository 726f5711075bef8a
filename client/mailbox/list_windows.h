// The main window's part in message lists: opening a folder's list (or bringing it forward), the notice a
// closing list gives, and finding the list of a folder among the main window's children.
#pragma once

#include "framework.h"
#include "interface_holder.h"
#include "mapi_early.h"

void OpenMessageList(const CString& title, const CInterfacePtr<IMAPIFolder>& folder, ULONG length, LPENTRYID id);
// A closing list: its folder's row loses its open mark, and every window of the main window hears of it.
void NotifyReadWindows(const CString& listTitle, HWND list);
// The open list window of a folder, by entry identifier; null when none is open.
HWND FindListWindowForFolderId(ULONG length, const void* id);
