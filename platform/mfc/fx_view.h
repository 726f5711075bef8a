// CView: a child window of a frame that shows a document; CEditView: a view that is a multi-line edit
// control holding the document's text.
#pragma once
#include "fx_controls.h"
#include "fx_wnd.h"

class CDocument;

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

  int OnCreate(LPCREATESTRUCTA cs);
  void OnDestroy();
  void OnPaint();
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

 protected:
  friend class CDocument;
  CDocument* m_pDocument = nullptr;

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

 protected:
  int m_nTabStops = 32;

  DECLARE_MESSAGE_MAP()
};
