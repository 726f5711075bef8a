/*
 * Keeps the folder rows of the store window as list box strings, each paired with a heap-allocated
 * entry identifier that the row owns. AddRow creates the pair, RewriteRow changes the text while
 * the identifier stays, and DeleteItem frees the identifier when the list box drops the row.
 * Drawing parses the row text for depth, name and open state, while command keys are passed to the
 * parent window.
 */
#include "store_tree.h"

#include "folder_rows.h"
#include "list_drawing.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(mstore_list, CListBox)

BEGIN_MESSAGE_MAP(mstore_list, CListBox)
ON_WM_KEYDOWN()
// Dragging and dropping.
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_TIMER()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

const int kIndentPerDepth = 12;
const int kNameOffset = 26;

}  // namespace

// The pointer belongs to the row and dies with it, so a caller that empties or refills the tree
// needs its own copy.
const CEntryID* mstore_list::RowEntryId(int row) const {
  if (row < 0 || row >= GetCount()) return nullptr;
  DWORD_PTR data = GetItemData(row);
  return data == static_cast<DWORD_PTR>(LB_ERR) ? nullptr : reinterpret_cast<const CEntryID*>(data);
}

int mstore_list::AddRow(const char* text, const void* entryId, ULONG length) {
  auto* id = new CEntryID;
  id->Assign(entryId, length);
  int row = AddString(text);
  // A negative result means that no row took over the identifier, so it is freed here.
  if (row < 0) {
    delete id;
    return row;
  }
  SetItemDataPtr(row, id);
  return row;
}

void mstore_list::RewriteRow(int row, const char* text) {
  DWORD_PTR id = GetItemData(row);
  SetItemData(row, 0);  // the deletion below must not free the identifier
  DeleteString(row);
  // InsertString does not sort, so the row comes back at the same index; its selection is lost
  // with the old string, and callers restore it.
  InsertString(row, text);
  SetItemData(row, id);
}

CString mstore_list::RowText(int row) const {
  CString text;
  if (row >= 0 && row < GetCount()) GetText(row, text);
  return text;
}

void mstore_list::DeleteItem(LPDELETEITEMSTRUCT item) { delete reinterpret_cast<CEntryID*>(item->itemData); }

void mstore_list::DrawItem(LPDRAWITEMSTRUCT item) {
  // An empty list box asks for drawing with item -1, which has no text to parse.
  if (item->itemID == static_cast<UINT>(-1)) return;
  HDC dc = item->hDC;
  if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
    FolderRow row = ParseFolderRow(RowText(static_cast<int>(item->itemID)).str());
    PaintRowBackground(item);
    // A row of depth 2 with its left edge at 0 has its icon at 24 and its name at 50.
    int iconLeft = item->rcItem.left + kIndentPerDepth * row.depth;
    HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(row.open ? IDI_FOLDER_OPEN : IDI_FOLDER_CLOSED));
    if (icon) ::DrawIcon(dc, iconLeft, item->rcItem.top, icon);
    ::TextOutA(dc, iconLeft + kNameOffset, item->rcItem.top, row.name.c_str(), static_cast<int>(row.name.size()));
  }
  DrawRowFocus(m_hWnd, item);
}

void mstore_list::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  CWnd* parent = GetParent();
  if (key == VK_RETURN && parent) {
    parent->SendMessage(WM_COMMAND, ID_OPEN_FOLDER);
    return;
  }
  if ((key == VK_DELETE || key == VK_BACK) && parent) {
    parent->SendMessage(WM_COMMAND, ID_DELETE_FOLDER);
    return;
  }
  if (key == VK_F1 && parent) {
    parent->SendMessage(WM_KEYDOWN, key, MAKELPARAM(repeat, flags));
    return;
  }
  // The remaining keys go on to the list box, which moves the selection with the arrow keys.
  Default();
}
