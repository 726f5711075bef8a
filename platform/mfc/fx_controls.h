// The standard controls. An owner-drawn control gets its drawing messages from its parent (DrawItem,
// MeasureItem, DeleteItem, CompareItem).
#pragma once
#include "fx_wnd.h"

// A label or picture. The default id 0xFFFF is the usual one for statics that are not looked up,
// so a control that must be found by id needs its own.
class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) {
    return CWnd::Create("STATIC", text, style, rect, parent, id);
  }
  // Returns the icon shown before, or null. The control does not destroy it, so the caller still
  // has to look after both handles.
  HICON SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
  }
  HICON GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }
};

// Owner-drawn controls: the parent's drawing messages for this control come here.
class FxOwnerDrawControl : public CWnd {
  DECLARE_DYNAMIC(FxOwnerDrawControl)
 public:
  // The empty defaults draw nothing, so a derived class has to override this for its items to
  // appear.
  virtual void DrawItem(LPDRAWITEMSTRUCT item) {}
  // Left alone, the item keeps the size Windows put in the structure.
  virtual void MeasureItem(LPMEASUREITEMSTRUCT item) {}
  virtual void DeleteItem(LPDELETEITEMSTRUCT item) {}
  // Negative, zero or positive, as the first item sorts before, with or after the second; the
  // default treats all items as equal.
  virtual int CompareItem(LPCOMPAREITEMSTRUCT item) { return 0; }
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CButton : public FxOwnerDrawControl {
  DECLARE_DYNAMIC(CButton)
 public:
  BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("BUTTON", text, style, rect, parent, id);
  }
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, check); }
  // A mix of bits: the check state in the lowest two, then pushed and focus. Mask it before
  // comparing with a BST_ value.
  UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
  // Changes only the pressed look; the check state stays and no click is reported.
  void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, highlight); }
  // The button type fills only the low four bits of this byte. A style ending in 0x23 gives 0x23:
  // BS_LEFTTEXT (0x20) with BS_AUTOCHECKBOX (3).
  UINT GetButtonStyle() const { return GetStyle() & 0xFF; }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("EDIT", nullptr, style, rect, parent, id);
  }
  void GetSel(int& start, int& end) const;
  // Start in the low word, end in the high word, so it cannot express positions above 65535; the
  // two-argument form can.
  DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  // TRUE lets the user undo the replacement. With nothing selected the text goes in at the caret.
  void ReplaceSel(const char* text) { SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text)); }
  // Zero means the control's own maximum. The limit applies to typing and pasting, not to text
  // already there or set by the program.
  void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, max); }
  BOOL CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
  // Undo is itself undoable, so a second call brings the change back.
  BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
  void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
  void Cut() { SendMessage(WM_CUT); }
  void Copy() { SendMessage(WM_COPY); }
  void Paste() { SendMessage(WM_PASTE); }
  void Clear() { SendMessage(WM_CLEAR); }
  BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
  void SetReadOnly(BOOL readOnly = TRUE) { SendMessage(EM_SETREADONLY, readOnly); }
  int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
  int GetLine(int line, char* buffer, int max) const;
  // Turns a line number into the position of its first character; -1 means the line with the
  // caret. A line past the end gives -1.
  int LineIndex(int line = -1) const { return static_cast<int>(SendMessage(EM_LINEINDEX, line)); }
  int LineFromChar(int index = -1) const { return static_cast<int>(SendMessage(EM_LINEFROMCHAR, index)); }
  int LineLength(int index = -1) const { return static_cast<int>(SendMessage(EM_LINELENGTH, index)); }
  // The message wants the horizontal amount first, so the arguments change places here.
  void LineScroll(int lines, int chars = 0) { SendMessage(EM_LINESCROLL, chars, lines); }
  // Distances are in dialog units, not pixels. The control does not repaint itself for new stops.
  BOOL SetTabStops(int count, const int* tabStops) {
    return static_cast<BOOL>(SendMessage(EM_SETTABSTOPS, count, reinterpret_cast<LPARAM>(tabStops)));
  }
  // The BYTE cast prevents sign extension: where char is signed, 0x95 would otherwise arrive as
  // 0xFFFFFF95. Zero shows the text itself.
  void SetPasswordChar(char ch) { SendMessage(EM_SETPASSWORDCHAR, static_cast<BYTE>(ch)); }
};

class CListBox : public FxOwnerDrawControl {
  DECLARE_DYNAMIC(CListBox)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("LISTBOX", nullptr, style, rect, parent, id);
  }
  int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
  // Returns the new item's index, which in a sorted list need not be the last; negative values are
  // errors. An owner-drawn list without LBS_HASSTRINGS stores the pointer itself as item data.
  int AddString(const char* text) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  // Puts the item exactly at index, even in a sorted list; -1 appends.
  int InsertString(int index, const char* text) {
    return static_cast<int>(SendMessage(LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text)));
  }
  // Later items move down by one, so delete several from the highest index first. Returns the
  // number left.
  int DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  // No capacity is passed, so the buffer must hold GetTextLen(index) + 1 characters.
  int GetText(int index, char* buffer) const {
    return static_cast<int>(SendMessage(LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer)));
  }
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, index)); }
  // LB_ERR when nothing is selected. In a multiple-selection list this is the item with the focus,
  // selected or not.
  int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
  // An index of -1 clears the selection and returns LB_ERR although nothing failed.
  int SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, index)); }
  // Positive if selected, 0 if not, LB_ERR for a bad index; test for > 0, since -1 also counts as
  // true.
  int GetSel(int index) const { return static_cast<int>(SendMessage(LB_GETSEL, index)); }
  // For multiple-selection lists only. The flag travels before the index in this message, and
  // index -1 applies it to every item.
  int SetSel(int index, BOOL select = TRUE) { return static_cast<int>(SendMessage(LB_SETSEL, select, index)); }
  int GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
  // Fills at most max indices and returns how many were written; LB_ERR in a single-selection
  // list.
  int GetSelItems(int max, int* items) const {
    return static_cast<int>(SendMessage(LB_GETSELITEMS, max, reinterpret_cast<LPARAM>(items)));
  }
  int GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, index)); }
  int GetCaretIndex() const { return static_cast<int>(SendMessage(LB_GETCARETINDEX)); }
  // With scroll TRUE Windows is content when the item is partly visible; with FALSE it scrolls
  // until the item is fully visible.
  int SetCaretIndex(int index, BOOL scroll = TRUE) {
    return static_cast<int>(SendMessage(LB_SETCARETINDEX, index, scroll));
  }
  // A bad index gives LB_ERR, which looks the same as a stored value of -1.
  DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, index)); }
  int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendMessage(LB_SETITEMDATA, index, data)); }
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  int GetItemRect(int index, LPRECT rect) const {
    return static_cast<int>(SendMessage(LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)));
  }
  int GetItemHeight(int index) const { return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, index)); }
  // The index matters only in a list with variable item heights; otherwise pass 0 and the height
  // holds for all items.
  int SetItemHeight(int index, UINT height) { return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, index, height)); }
  // Matches the beginning of an item, ignoring case: "ab" finds "Abc". The search starts after
  // startAfter and wraps round; -1 starts at the top.
  int FindString(int startAfter, const char* text) const {
    return static_cast<int>(SendMessage(LB_FINDSTRING, startAfter, reinterpret_cast<LPARAM>(text)));
  }
  int FindStringExact(int startAfter, const char* text) const {
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, startAfter, reinterpret_cast<LPARAM>(text)));
  }
  int SelectString(int startAfter, const char* text) {
    return static_cast<int>(SendMessage(LB_SELECTSTRING, startAfter, reinterpret_cast<LPARAM>(text)));
  }
  BOOL SetTabStops(int count, const int* tabStops) {
    return static_cast<BOOL>(SendMessage(LB_SETTABSTOPS, count, reinterpret_cast<LPARAM>(tabStops)));
  }
};

class CComboBox : public FxOwnerDrawControl {
  DECLARE_DYNAMIC(CComboBox)
 public:
  // For the drop-down kinds the height of rect covers the opened list as well, so a rect only as
  // tall as the closed box leaves the list little or no room.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("COMBOBOX", nullptr, style, rect, parent, id);
  }
  int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
  int AddString(const char* text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  int InsertString(int index, const char* text) {
    return static_cast<int>(SendMessage(CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text)));
  }
  int DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  // As with the list box, the caller must provide GetLBTextLen(index) + 1 characters.
  int GetLBText(int index, char* buffer) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer)));
  }
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, index)); }
  int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
  // An index of -1 clears the selection and the edit field. The parent gets no CBN_SELCHANGE for a
  // change made this way.
  int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, index)); }
  DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, index)); }
  int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendMessage(CB_SETITEMDATA, index, data)); }
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  int FindString(int startAfter, const char* text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRING, startAfter, reinterpret_cast<LPARAM>(text)));
  }
  int FindStringExact(int startAfter, const char* text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, startAfter, reinterpret_cast<LPARAM>(text)));
  }
  int SelectString(int startAfter, const char* text) {
    return static_cast<int>(SendMessage(CB_SELECTSTRING, startAfter, reinterpret_cast<LPARAM>(text)));
  }
  BOOL LimitText(int max) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, max)); }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
  BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
  // Index -1 sets the height of the selection field rather than that of a list item.
  int SetItemHeight(int index, UINT height) { return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, index, height)); }
  int GetItemHeight(int index) const { return static_cast<int>(SendMessage(CB_GETITEMHEIGHT, index)); }
  DWORD GetEditSel() const { return static_cast<DWORD>(SendMessage(CB_GETEDITSEL)); }
  // Both ends are packed into 16 bits each; 0 and -1 become 0xFFFF0000, which selects the whole
  // text.
  BOOL SetEditSel(int start, int end) {
    return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end)));
  }
};
