// CMessageFrame: what a message window (read, compose, signature, form) gives the text view it hosts: its
// focus cycle, its header fields and the header texts it prints and saves. The windows derive from it.
#pragma once

#include <vector>

#include "framework.h"
#include "focus_moves.h"
#include "message_records.h"

// The frame kinds a hosting window writes into its view when it is activated.
enum FrameKind : WORD { kNoFrameKind = 0, kComposeKind = 90, kReadKind = 92, kSignatureKind = 94, kFormKind = 96 };

// How a read window shows the message header.
const int kWholeHeader = 188;
const int kHeaderLines = 190;
const int kHeaderFields = 192;

// A label of a window's band: a string painted in blue on the grey, at its rectangle.
struct BandLabel {
  UINT text;
  RECT rect;
};

class CMessageFrame : public CMDIChildWnd {
  DECLARE_DYNAMIC(CMessageFrame)
 public:
  // The control that has the keyboard focus in the window's focus cycle, its first header field and its
  // view: the header fields are the ids from the first one up to, not including, the view's.
  int FocusId() const { return focusId_; }
  void SetFocusId(int id) { focusId_ = id; }
  int FirstHeaderId() const { return firstHeaderId_; }
  int ViewId() const { return viewId_; }
  bool HeaderHasFocus() const { return focusId_ >= firstHeaderId_ && focusId_ < viewId_; }

  // The header field control of a focus id (the window maps its own codes); none when there is none.
  virtual CWnd* HeaderControl(int focusId) { return GetDlgItem(focusId); }
  // True when the focused header field holds a selection.
  virtual BOOL HeaderHasSelection();
  // WM_PASTE, WM_CUT, WM_COPY, WM_CLEAR or EM_UNDO into the focused header field.
  virtual void HeaderEdit(UINT message);
  // One step forward (kFocusForward) or backward (kFocusBackward) in the focus cycle.
  virtual void MoveFocus(int direction) {}

  // The five header texts of the page header.
  CHeaderFields& HeaderRecord() { return header_; }
  // A read window's header display (kWholeHeader, kHeaderLines, kHeaderFields); 0 for the other windows.
  virtual int HeaderDisplay() const { return 0; }
  // The text of the read window's header box in the whole-header and header-lines displays.
  virtual CString HeaderBoxText() const { return CString(); }
  // Gives the header controls the view's display font (Set Font with use_fixed_font 0).
  virtual void ApplyViewFont(CFont* font) {}
  // The view's wrap state changed by the Word Wrap command (the compose window records it).
  virtual void OnViewWordWrap(BOOL wrap) {}

 protected:
  // WM_PAINT's work: the grey band of the given height along the top, with its labels.
  void PaintBand(int bandHeight, const std::vector<BandLabel>& labels);

  CMessageFrame(int firstHeaderId, int viewId) : focusId_(viewId), firstHeaderId_(firstHeaderId), viewId_(viewId) {}
  CMessageFrame() = default;

  int focusId_ = AFX_IDW_PANE_FIRST;
  int firstHeaderId_ = AFX_IDW_PANE_FIRST;
  int viewId_ = AFX_IDW_PANE_FIRST;
  CHeaderFields header_;
};
