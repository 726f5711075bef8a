// The edit view's find and replace.
#include <cstring>

#include "fx_frame.h"
#include "fx_text_search.h"
#include "fx_view.h"

namespace {

// The one find or replace dialog of the process, what it last searched for, and the view it serves.
struct FindState {
  // The dialog goes on using this structure and the two buffers it points to while it is open, so
  // they live in static storage and not on the stack of OnEditFindReplace.
  FINDREPLACEA request = {};
  char find[256] = {};
  char replace[256] = {};
  HWND dialog = nullptr;
  CEditView* view = nullptr;
  BOOL down = TRUE;
  BOOL matchCase = FALSE;
};

FindState& State() {
  static FindState state;
  return state;
}

UINT FindMessage() {
  // The system gives the same number for this string to each caller in the session, so it equals
  // the one the dialog sends.
  static UINT message = ::RegisterWindowMessageA(FINDMSGSTRINGA);
  return message;
}

}  // namespace

HWND CEditView::GetFindReplaceDialog() { return State().dialog; }

void CEditView::OnEditFindReplace(BOOL findOnly) {
  FindState& state = State();
  if (state.dialog) {
    ::DestroyWindow(state.dialog);
    state.dialog = nullptr;
  }
  // A selection within one line is the text to find.
  CString selected;
  GetSelectedText(selected);
  // Otherwise the previous search text stays. A longer selection is cut to 255 characters and the
  // terminator.
  if (!selected.IsEmpty() && selected.Find('\r') < 0 && selected.Find('\n') < 0)
    lstrcpynA(state.find, selected, sizeof state.find);
  state.request = FINDREPLACEA();
  state.request.lStructSize = sizeof state.request;
  state.request.hwndOwner = m_hWnd;
  // Direction and case come from the last request, so a reopened dialog starts as the user left
  // it.
  state.request.Flags = FR_HIDEWHOLEWORD | (state.down ? FR_DOWN : 0) | (state.matchCase ? FR_MATCHCASE : 0);
  state.request.lpstrFindWhat = state.find;
  state.request.wFindWhatLen = sizeof state.find;
  state.request.lpstrReplaceWith = state.replace;
  state.request.wReplaceWithLen = sizeof state.replace;
  state.dialog = findOnly ? ::FindTextA(&state.request) : ::ReplaceTextA(&state.request);
  state.view = state.dialog ? this : nullptr;
}

void CEditView::OnEditRepeat() {
  FindState& state = State();
  // Nothing has been searched for yet, so ask for the text.
  if (!state.find[0]) return OnEditFindReplace(TRUE);
  OnFindNext(state.find, state.down, state.matchCase);
}

void CEditView::OnUpdateNeedFind(CCmdUI* cmdUI) { cmdUI->Enable(GetBufferLength() != 0 && State().find[0] != 0); }

LRESULT CEditView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == FindMessage()) {
    OnFindReplaceCommand(reinterpret_cast<const FINDREPLACEA*>(lParam));
    return 0;
  }
  // The dialog reports to this window, so it must not outlive it.
  if (message == WM_DESTROY && State().view == this) {
    if (State().dialog) ::DestroyWindow(State().dialog);
    State().dialog = nullptr;
    State().view = nullptr;
  }
  return CView::WindowProc(message, wParam, lParam);
}

void CEditView::OnFindReplaceCommand(const FINDREPLACEA* request) {
  FindState& state = State();
  // The dialog is already closing itself, so its handle is forgotten, not destroyed.
  if (request->Flags & FR_DIALOGTERM) {
    state.dialog = nullptr;
    state.view = nullptr;
    return;
  }
  state.down = (request->Flags & FR_DOWN) != 0;
  state.matchCase = (request->Flags & FR_MATCHCASE) != 0;
  if (request->Flags & FR_FINDNEXT) OnFindNext(state.find, state.down, state.matchCase);
  if (request->Flags & FR_REPLACE) OnReplaceSel(state.find, state.down, state.matchCase, state.replace);
  if (request->Flags & FR_REPLACEALL) OnReplaceAll(state.find, state.replace, state.matchCase);
}

BOOL CEditView::FindText(const char* what, BOOL down, BOOL matchCase) {
  CString text;
  GetWindowText(text);
  int start, end;
  GetEditCtrl().GetSel(start, end);
  // Starting from the far edge of the selection passes the current match: with 0 to 3 selected, a
  // downward search starts at 3.
  int found = FxFindInText(text, text.GetLength(), what, down ? end : start, down, matchCase);
  if (found < 0) return FALSE;
  GetEditCtrl().SetSel(found, found + lstrlenA(what));
  return TRUE;
}

void CEditView::OnFindNext(const char* what, BOOL down, BOOL matchCase) {
  if (!FindText(what, down, matchCase)) OnTextNotFound(what);
}

void CEditView::OnReplaceSel(const char* what, BOOL down, BOOL matchCase, const char* with) {
  CString selected;
  GetSelectedText(selected);
  // The length test demands that the whole selection is the match: for "cat", a selected "cats" is
  // left alone and the search just moves on.
  if (FxTextMatches(selected, selected.GetLength(), 0, what, matchCase) && selected.GetLength() == lstrlenA(what))
    GetEditCtrl().ReplaceSel(with);
  OnFindNext(what, down, matchCase);
}

void CEditView::OnReplaceAll(const char* what, const char* with, BOOL matchCase) {
  int length = lstrlenA(what);
  if (length == 0) return;
  CString text;
  GetWindowText(text);
  int at = 0;
  bool any = false;
  for (;;) {
    int found = FxFindForward(text, text.GetLength(), what, at, matchCase);
    if (found < 0) break;
    GetEditCtrl().SetSel(found, found + length);
    GetEditCtrl().ReplaceSel(with);
    // Each replacement can shift the offsets, so the text is read again.
    GetWindowText(text);
    // Continuing behind the inserted text keeps a replacement from being searched itself: "a"
    // replaced by "aa" at 0 continues at 2, and the loop ends.
    at = found + lstrlenA(with);
    any = true;
  }
  if (!any) OnTextNotFound(what);
}
