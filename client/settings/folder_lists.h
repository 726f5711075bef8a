// The folder lists of the chooser dialogs, read from the open store's hierarchy (root first), and the
// folder lookups the dialogs and the store window share.
#pragma once

#include <string>
#include <vector>

#include "entry_id.h"
#include "framework.h"
#include "interface_holder.h"
#include "mapi_early.h"

struct FolderNameLists {
  std::vector<std::string> names;     // each folder's path, a blank between the levels
  std::vector<std::string> displays;  // what the visible list shows
};

// Without an open store: the error box and -1. `number` is the box's call-site number.
int ReadFolderNames(FolderNameLists& lists, int number);
// Fills the display list and the hidden name list; 0, or -1 without an open store.
int FillFolderList(CListBox* display, CListBox* names);
// The folder at the index of the lists without their root row: its identifier in new bytes (delete[]) and,
// given a holder, the folder opened into it. 0, or -1 after an error box.
int OpenFolderByIndex(int index, CInterfacePtr<IMAPIFolder>* holder, ULONG* length, LPBYTE* bytes);
// The display name of a folder of the open store.
SCODE GetEntryDisplayName(ULONG length, const BYTE* bytes, CString& text);
// The folder whose name is `name`, ignoring case: 0, or MAPI_E_NOT_FOUND.
SCODE ChooseFolder(const char* name, CEntryID& out);
// The folder that keeps sent mail unless the user chose another: the store's SENT.
CEntryID DefaultSaveFolder();

// The list box item's text.
void GetListBoxText(CListBox* list, int index, CString& text);
