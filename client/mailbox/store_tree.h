// mstore_list: the store window's folder tree, an owner-drawn list box of one row a folder. Each row keeps
// its folder's entry identifier as item data; Enter opens the selected folder and F1 goes to the store window.
#pragma once

#include "entry_id.h"
#include "framework.h"
#include "mapi_early.h"

class mstore_list : public CListBox {
  DECLARE_DYNAMIC(mstore_list)
 public:
  // The entry identifier of a row (none for a row out of range).
  const CEntryID* RowEntryId(int row) const;
  // Adds a row with a copy of its entry identifier; its index, or LB_ERR / LB_ERRSPACE.
  int AddRow(const char* text, const void* entryId, ULONG length);
  // Replaces the text of a row, keeping its identifier.
  void RewriteRow(int row, const char* text);
  CString RowText(int row) const;

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void DeleteItem(LPDELETEITEMSTRUCT item) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags);

  // Dragging folders onto the tree and dropping folders and messages on its rows (drag_drop_tree.cpp).
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnTimer(UINT_PTR id);
  void OnSetFocus(CWnd* old);
  // The row under a point of the screen: at most the last row, the top visible row in the top band.
  int ItemFromPoint(CPoint screen) const;
  // Frames the row under the cursor as the drop target; its index.
  int HighlightDropTarget(CPoint screen);
  // Drops on the row under the cursor: messages (kind 162) from the list control `source`, named by
  // `entries`; or a folder (kind 164) named `name`, dragged from `source`.
  void DropOnFolder(LPMAPIFOLDER folder, const CString& name, int kind, HWND source, int mode, LPENTRYLIST entries);
  // Takes the drop target's frame away (the tree is painted again).
  void ClearDropTarget();
  int DragRow() const { return dragRow_; }
  BOOL doubleClicked = FALSE;

  DECLARE_MESSAGE_MAP()

 private:
  void DropMessages(int target, HWND source, int mode, LPENTRYLIST entries);
  void DropFolder(int target, LPMAPIFOLDER folder, const CString& name, int mode);

  int dragRow_ = -1;
  CRect frameDrawn_, frameNew_;
};
