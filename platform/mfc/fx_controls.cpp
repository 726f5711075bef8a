/*
 * Holds the control members that need more than one plain message: routing of owner-draw
 * notifications, edit selection and line reading, and fetching item text into a CString.
 */
#include "fx_controls.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(FxOwnerDrawControl, CWnd)
IMPLEMENT_DYNAMIC(CButton, FxOwnerDrawControl)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, FxOwnerDrawControl)
IMPLEMENT_DYNAMIC(CComboBox, FxOwnerDrawControl)

BOOL FxOwnerDrawControl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The lParam structure depends on the message. Unlisted messages return FALSE with *result
  // untouched.
  switch (message) {
    case WM_DRAWITEM:
      DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      break;
    case WM_MEASUREITEM:
      MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      break;
    case WM_DELETEITEM:
      DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      break;
    case WM_COMPAREITEM:
      *result = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      // Returns at once so that the sort order in *result is not overwritten by the TRUE below.
      return TRUE;
    default:
      return FALSE;
  }
  *result = TRUE;
  return TRUE;
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD from = 0, to = 0;
  // Full 32-bit positions come back through the pointers, unlike the packed return value.
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  start = static_cast<int>(from);
  end = static_cast<int>(to);
}

void CEdit::SetSel(int start, int end, BOOL noScroll) {
  SendMessage(EM_SETSEL, start, end);
  if (!noScroll) SendMessage(EM_SCROLLCARET);
}

// The buffer's first WORD carries its capacity to the control, so it needs at least two bytes. The
// text comes back without a terminator; the return value is its length.
int CEdit::GetLine(int line, char* buffer, int max) const {
  *reinterpret_cast<WORD*>(buffer) = static_cast<WORD>(max);
  return static_cast<int>(SendMessage(EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer)));
}

void CListBox::GetText(int index, CString& text) const {
  int length = GetTextLen(index);
  if (length < 0) return text.Empty();
  // One more for the terminator: "Blue" has length 4 and needs 5. ReleaseBuffer then sets the
  // length from the text.
  GetText(index, text.GetBufferSetLength(length + 1));
  text.ReleaseBuffer();
}

void CComboBox::GetLBText(int index, CString& text) const {
  int length = GetLBTextLen(index);
  if (length < 0) return text.Empty();
  GetLBText(index, text.GetBufferSetLength(length + 1));
  text.ReleaseBuffer();
}
