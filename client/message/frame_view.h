// CFrameView: the text pane of the message windows, an edit view over a CDoc. It carries the editing,
// clipboard, find, font, tab-stop, word-wrap, insert-from-file, save-as-text and printing commands of the
// active message window, and hands the edit commands to the window's focused header field.
#pragma once

#include <ctime>

#include "framework.h"
#include "message_frame.h"

class CFrameView : public CEditView {
  DECLARE_DYNCREATE(CFrameView)
 public:
  CFrameView();
  ~CFrameView() override;

  // The hosting window, or none when the view sits in another frame.
  CMessageFrame* GetFrame() const;
  WORD FrameKind() const { return frameKind_; }
  void SetFrameKind(WORD kind) { frameKind_ = kind; }

  BOOL IsWordWrap() const;
  // FALSE when nothing changed or the new control cannot be made; the old control then stays.
  BOOL SetWordWrap(BOOL wrap);
  void WordWrapOff();
  int GetTabStops() const { return m_nTabStops / 4; }  // in characters
  CFont& DisplayFont() { return displayFont_; }
  CFont& PrinterFont() { return printerFont_; }

  // The client-wide settings, at start-up (after the templates are registered) and at exit.
  static void LoadSettings();
  static void SaveSettings();

  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  void PostNcDestroy() override;
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

  int OnCreate(LPCREATESTRUCTA cs);
  void OnChar(UINT ch, UINT repeat, UINT flags);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnSize(UINT type, int cx, int cy) { Default(); }

  void OnSetTabStops();
  void OnEditPaste();
  void OnEditCut();
  void OnEditCopy();
  void OnEditUndo();
  void OnEditClear();
  void OnSetFont();
  void OnToggleWordWrap();
  void OnSetPrinterFont();
  void OnSaveAs();
  void OnInsertFromFile();
  void OnMirrorDisplayFont();
  void OnSelectAll();
  void OnDeselectAll();
  void OnFilePrint();

  void OnUpdateWordWrap(CCmdUI* cmdUI);
  void OnUpdateCutClear(CCmdUI* cmdUI);
  void OnUpdatePaste(CCmdUI* cmdUI);
  void OnUpdateCopy(CCmdUI* cmdUI);
  void OnUpdateViewOnlyWritable(CCmdUI* cmdUI);
  void OnUpdateViewFocus(CCmdUI* cmdUI);
  void OnUpdateMirrorDisplayFont(CCmdUI* cmdUI);
  void OnUpdateSetPrinterFont(CCmdUI* cmdUI);
  void OnUpdateSetTabStops(CCmdUI* cmdUI);

 protected:
  void CalcPageTextRect(CDC* dc, CPrintInfo* info, UINT page, CRect& rect) override;

 private:
  // Where one page's parts go.
  struct PageLayout {
    CRect area;                // the page within its margins
    CRect text;                // where the view's text goes
    int messageHeaderTop = 0;  // the first page's message header, above the text
    CString header, footer;
    int height = 0;  // the print font's character height
  };
  PageLayout LayOutPage(CDC* dc, CPrintInfo* info, UINT page);
  bool FocusOnView() const;
  bool HeaderTargeted() const;  // a compose or form window's header field has the focus
  void RoutedEdit(UINT message);
  void ReplaceDisplayFont(const LOGFONTA& font);
  CString SaveHeaderText() const;
  CString PrintHeaderText() const;

  WORD frameKind_ = kNoFrameKind;
  CFont displayFont_;
  BOOL recreating_ = FALSE;
  CFont printerFont_;
  time_t printTime_[2] = {0, 0};  // the page header takes the first, the footer the second
  CString printHeader_;           // the message header printed above the text on the first page
  WORD lastPrintedPage_ = 0;

  DECLARE_MESSAGE_MAP()
};

// The text saved to a file by Save As: every CR directly before an LF is dropped (the text-mode file writes
// each LF as CR LF again).
CString TextForSaving(const char* text);
