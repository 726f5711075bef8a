// CView: a child window of a frame that shows a document; CEditView: a view that is a multi-line edit
// control holding the document's text.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "fx_controls.h"
#include "fx_print.h"
#include "fx_wnd.h"

class CDocument;
class FxPrintPreview;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  ~CView() override;
  CDocument* GetDocument() const { return m_pDocument; }

  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) { Invalidate(); }
  virtual void OnActivateView(BOOL activate, CView* activated, CView* deactivated);

  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  void PostNcDestroy() override { delete this; }

  // Printing and print preview. OnPreparePrinting calls DoPreparePrinting to choose the printer (FALSE
  // cancels); OnPrepareDC decides, page by page, whether the run goes on; OnPrint draws one page.
  virtual BOOL OnPreparePrinting(CPrintInfo* info) { return TRUE; }
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info) {}
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
  virtual void OnPrint(CDC* dc, CPrintInfo* info) { OnDraw(dc); }
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info) {}
  // The print dialog (through the modal seam: a scripted answer's text is the base path of metafile pages),
  // or in preview the preview's own pages.
  BOOL DoPreparePrinting(CPrintInfo* info);
  void OnFilePrint();
  void OnFilePrintPreview();
  FxPrintPreview* GetPrintPreview() const { return preview_; }

  int OnCreate(LPCREATESTRUCTA cs);
  void OnDestroy();
  void OnPaint();
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

 protected:
  friend class CDocument;
  friend class FxPrintPreview;
  CDocument* m_pDocument = nullptr;
  FxPrintPreview* preview_ = nullptr;

  DECLARE_MESSAGE_MAP()
};

class CEditView : public CView {
  DECLARE_DYNCREATE(CEditView)
 public:
  static const DWORD dwStyleDefault;

  // The view window is the edit control itself.
  CEdit& GetEditCtrl() const { return *static_cast<CEdit*>(static_cast<CWnd*>(const_cast<CEditView*>(this))); }
  void SetTabStops(int tabStops);  // in dialog units, four to a character
  UINT GetBufferLength() const { return GetWindowTextLength(); }
  void GetSelectedText(CString& text) const;
  // The whole text, byte for byte: the archive's file is the text.
  void SerializeRaw(CArchive& ar);
  void Serialize(CArchive& ar) override { SerializeRaw(ar); }

  void OnDraw(CDC* dc) override {}
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  int OnCreate(LPCREATESTRUCTA cs);
  void OnPaint() { Default(); }
  void OnEditCut() { GetEditCtrl().Cut(); }
  void OnEditCopy() { GetEditCtrl().Copy(); }
  void OnEditPaste() { GetEditCtrl().Paste(); }
  void OnEditClear() { GetEditCtrl().Clear(); }
  void OnEditUndo() { GetEditCtrl().Undo(); }
  void OnEditSelectAll() { GetEditCtrl().SetSel(0, -1); }
  void OnUpdateNeedSel(CCmdUI* cmdUI);
  void OnUpdateNeedClip(CCmdUI* cmdUI);
  void OnUpdateNeedText(CCmdUI* cmdUI);
  void OnUpdateEditUndo(CCmdUI* cmdUI);

  // Find and replace: the system's find and replace dialogs, one open at a time for the process, remember
  // the last texts and options; Find Next repeats the last search. A text that is not found beeps.
  void OnEditFind() { OnEditFindReplace(TRUE); }
  void OnEditReplace() { OnEditFindReplace(FALSE); }
  void OnEditRepeat();
  void OnUpdateNeedFind(CCmdUI* cmdUI);
  // Selects the next occurrence (down from the selection's end, or up from its start), round the end of the
  // text once; FALSE when there is none.
  BOOL FindText(const char* what, BOOL down = TRUE, BOOL matchCase = TRUE);
  virtual void OnFindNext(const char* what, BOOL down, BOOL matchCase);
  virtual void OnReplaceSel(const char* what, BOOL down, BOOL matchCase, const char* with);
  virtual void OnReplaceAll(const char* what, const char* with, BOOL matchCase);
  virtual void OnTextNotFound(const char* what) { ::MessageBeep(MB_ICONHAND); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  static HWND GetFindReplaceDialog();

  // Printing: the text is laid out in lines that wrap at words within the page's drawing rectangle, in the
  // printer font, or else in the view's own font scaled to the printer.
  void SetPrinterFont(CFont* font) { printerFont_ = font ? static_cast<HFONT>(font->m_hObject) : nullptr; }
  CFont* GetPrinterFont() const { return printerFont_ ? CFont::FromHandle(printerFont_) : nullptr; }
  BOOL OnPreparePrinting(CPrintInfo* info) override { return DoPreparePrinting(info); }
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
  // Lays out pages up to `page` (all of them for 0xFFFF); the number of pages known.
  UINT PaginateTo(CDC* dc, CPrintInfo* info, UINT page);
  // The font the text prints in, for a DC of this run.
  HFONT PrintFontHandle() const { return printerFont_ ? printerFont_ : static_cast<HFONT>(mirrorFont_.m_hObject); }

 protected:
  // Where page `page`'s text goes within the page's area `rect`; the base takes it whole.
  virtual void CalcPageTextRect(CDC* dc, CPrintInfo* info, UINT page, CRect& rect) {}
  // Draws (or, with draw FALSE, only measures) the text from `start` in the rectangle; the index after the
  // last character that fits. rect.bottom becomes the bottom of the last line.
  UINT PrintInsideRect(CDC* dc, RECT& rect, UINT start, UINT stop, BOOL draw = TRUE);
  // The same for any text, in the view's tab stops.
  UINT LayOutText(CDC* dc, RECT& rect, const char* text, UINT start, UINT stop, BOOL draw);

  int m_nTabStops = 32;
  std::vector<UINT> m_aPageStart;  // the text index each laid-out page starts at

 private:
  void OnEditFindReplace(BOOL findOnly);
  void OnFindReplaceCommand(const FINDREPLACEA* request);

  HFONT printerFont_ = nullptr;
  CFont mirrorFont_;
  CString printText_;

  DECLARE_MESSAGE_MAP()
};
