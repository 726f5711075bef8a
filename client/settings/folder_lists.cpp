#include "folder_lists.h"

#include <algorithm>

#include "boxes.h"
#include "client_state.h"
#include "folder_names.h"
#include "mapi_loader.h"
#include "resource.h"

namespace {

const ULONG kDeepHierarchy = 1;

const SPropValue* FindValue(const SRow& row, ULONG tag) {
  for (ULONG v = 0; v < row.cValues; ++v)
    if (row.lpProps[v].ulPropTag == tag) return &row.lpProps[v];
  return nullptr;
}

// The store's root folder and its whole hierarchy, with no columns chosen; false when either fails.
bool OpenHierarchy(LPMAPIFOLDER& root, LPMAPITABLE& table) {
  root = nullptr;
  table = nullptr;
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  if (MapiFailed(GetScode(CurrentStore->OpenEntry(0, nullptr, nullptr, 0, &type, &object))) || !object) return false;
  root = static_cast<LPMAPIFOLDER>(object);
  if (MapiFailed(GetScode(root->GetHierarchyTable(kDeepHierarchy, &table))) || !table) {
    root->Release();
    root = nullptr;
    return false;
  }
  table->SetColumns(nullptr, 0);
  return true;
}

void CloseHierarchy(LPMAPIFOLDER root, LPMAPITABLE table) {
  if (table) table->Release();
  if (root) root->Release();
}

}  // namespace

void GetListBoxText(CListBox* list, int index, CString& text) {
  int length = list->GetTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  list->GetText(index, &buffer[0]);
  text = buffer.c_str();
}

int ReadFolderNames(FolderNameLists& lists, int number) {
  lists = FolderNameLists();
  if (!CurrentStore) {
    ErrorBox(IDS_NO_STORE_OPEN, IDS_MODULE_DIALOGS, number);
    return -1;
  }
  LPMAPIFOLDER root;
  LPMAPITABLE table;
  if (!OpenHierarchy(root, table)) return 0;
  ULONG count = 0;
  table->GetRowCount(0, &count);
  FolderNamePaths paths;
  for (ULONG r = 0; r < count; ++r) {
    LPSRowSet rows = nullptr;
    if (MapiFailed(GetScode(table->QueryRows(1, 0, &rows))) || !rows || rows->cRows == 0) {
      FreeRows(rows);
      break;
    }
    const SPropValue* name = FindValue(rows->aRow[0], PR_DISPLAY_NAME);
    const SPropValue* depth = FindValue(rows->aRow[0], PR_DEPTH);
    lists.names.push_back(
        paths.Add(depth ? static_cast<int>(depth->Value.l) : 1, name && name->Value.lpszA ? name->Value.lpszA : ""));
    FreeRows(rows);
  }
  CloseHierarchy(root, table);
  for (const std::string& name : lists.names) lists.displays.push_back(FolderDisplayText(name));
  return 0;
}

int FillFolderList(CListBox* display, CListBox* names) {
  FolderNameLists lists;
  if (ReadFolderNames(lists, 6) != 0) return -1;
  for (size_t i = 0; i < lists.names.size(); ++i) {
    names->AddString(lists.names[i].c_str());
    display->AddString(lists.displays[i].c_str());
  }
  return 0;
}

int OpenFolderByIndex(int index, CInterfacePtr<IMAPIFolder>* holder, ULONG* length, LPBYTE* bytes) {
  *length = 0;
  *bytes = nullptr;
  if (!CurrentStore) {
    ErrorBox(IDS_NO_STORE_OPEN, IDS_MODULE_DIALOGS, 8);
    return -1;
  }
  LPMAPIFOLDER root;
  LPMAPITABLE table;
  if (!OpenHierarchy(root, table)) return -1;
  LPSRowSet rows = nullptr;
  const SPropValue* id = nullptr;
  if (!MapiFailed(GetScode(table->SeekRow(BOOKMARK_BEGINNING, index + 1, nullptr))) &&
      !MapiFailed(GetScode(table->QueryRows(1, 0, &rows))) && rows && rows->cRows == 1)
    id = FindValue(rows->aRow[0], PR_ENTRYID);
  CloseHierarchy(root, table);
  if (!id) {
    FreeRows(rows);
    ErrorBox(IDS_NO_SUCH_FOLDER, IDS_MODULE_DIALOGS, 9);
    return -1;
  }
  if (holder) {
    ULONG type = 0;
    LPUNKNOWN object = nullptr;
    SCODE sc = GetScode(CurrentStore->OpenEntry(id->Value.bin.cb, reinterpret_cast<LPENTRYID>(id->Value.bin.lpb),
                                                nullptr, 0, &type, &object));
    if (MapiFailed(sc) || type != MAPI_FOLDER) {
      if (object) object->Release();
      FreeRows(rows);
      ErrorBox(IDS_NO_SUCH_FOLDER, IDS_MODULE_DIALOGS, 9);
      return -1;
    }
    holder->Assign(static_cast<LPMAPIFOLDER>(object));
    object->Release();
  }
  *length = id->Value.bin.cb;
  *bytes = new BYTE[*length ? *length : 1];
  std::copy(id->Value.bin.lpb, id->Value.bin.lpb + *length, *bytes);
  FreeRows(rows);
  return 0;
}

SCODE GetEntryDisplayName(ULONG length, const BYTE* bytes, CString& text) {
  if (!CurrentStore) return MAPI_E_NOT_FOUND;
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  SCODE sc = GetScode(CurrentStore->OpenEntry(length, reinterpret_cast<LPENTRYID>(const_cast<BYTE*>(bytes)), nullptr, 0,
                                              &type, &object));
  if (MapiFailed(sc) || !object) return MapiFailed(sc) ? sc : MAPI_E_NOT_FOUND;
  if (type == MAPI_FOLDER) {
    SizedSPropTagArray<1> tags = {1, {PR_DISPLAY_NAME}};
    ULONG count = 0;
    LPSPropValue values = nullptr;
    sc = GetScode(static_cast<LPMAPIFOLDER>(object)->GetProps(tags.get(), &count, &values));
    if (!MapiFailed(sc) && values && values[0].ulPropTag == PR_DISPLAY_NAME)
      text = values[0].Value.lpszA;
    else if (!MapiFailed(sc))
      sc = MAPI_E_NOT_FOUND;
    if (values) Mapi.freeBuffer(values);
  } else {
    sc = MAPI_E_NOT_FOUND;
  }
  object->Release();
  return sc;
}

SCODE ChooseFolder(const char* name, CEntryID& out) {
  FolderNameLists lists;
  if (ReadFolderNames(lists, 6) != 0 || lists.displays.empty()) return MAPI_E_NOT_FOUND;
  lists.displays.erase(lists.displays.begin());
  int found = FindFolderByName(lists.displays, name ? name : "");
  if (found < 0) return MAPI_E_NOT_FOUND;
  ULONG length = 0;
  LPBYTE bytes = nullptr;
  if (OpenFolderByIndex(found, nullptr, &length, &bytes) != 0) return MAPI_E_NOT_FOUND;
  out.Assign(bytes, length);
  delete[] bytes;
  return 0;
}

CEntryID DefaultSaveFolder() {
  CEntryID sent;
  if (CurrentStore) ChooseFolder("SENT", sent);
  return sent;
}
