// mstore_list: the store window's folder tree, an owner-drawn list box of one row a folder. Each row keeps
// its folder's entry identifier as item data; Enter opens the selected folder and F1 goes to the store window.
#pragma once

#include "entry_id.h"
#include "framework.h"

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

  DECLARE_MESSAGE_MAP()
};
