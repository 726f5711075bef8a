#include "fx_view.h"

#include "fx_archive.h"
#include "fx_document.h"
#include "fx_frame.h"
#include "fx_ids.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs) {
  if (!cs.lpszClass)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  return TRUE;
}

int CView::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnDestroy() {
  CFrameWnd* frame = GetParentFrame();
  if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  Default();
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
  int result = static_cast<int>(Default());
  if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
  if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this);
  return result;
}

void CView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  if (activate && activated == this && m_hWnd) SetFocus();
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

// The edit view.

IMPLEMENT_DYNCREATE(CEditView, CView)

BEGIN_MESSAGE_MAP(CEditView, CView)
ON_WM_CREATE()
ON_WM_PAINT()
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateNeedSel)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedSel)
ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateNeedSel)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateNeedClip)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateNeedText)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
END_MESSAGE_MAP()

const DWORD CEditView::dwStyleDefault = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL |
                                        ES_AUTOVSCROLL | ES_MULTILINE | ES_NOHIDESEL;

BOOL CEditView::PreCreateWindow(CREATESTRUCTA& cs) {
  cs.lpszClass = "EDIT";
  cs.style |= dwStyleDefault & ~WS_BORDER;
  return TRUE;
}

int CEditView::OnCreate(LPCREATESTRUCTA cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  SetTabStops(m_nTabStops);
  return 0;
}

void CEditView::SetTabStops(int tabStops) {
  m_nTabStops = tabStops;
  GetEditCtrl().SetTabStops(1, &m_nTabStops);
  Invalidate();
}

void CEditView::GetSelectedText(CString& text) const {
  int start, end;
  GetEditCtrl().GetSel(start, end);
  CString all;
  GetWindowText(all);
  text = all.Mid(start, end - start);
}

// A change of the text marks the document modified; the frame hears nothing of it.
BOOL CEditView::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE) return FALSE;
  if (m_pDocument) m_pDocument->SetModifiedFlag();
  return TRUE;
}

void CEditView::SerializeRaw(CArchive& ar) {
  if (ar.IsStoring()) {
    CString text;
    GetWindowText(text);
    ar.Write(static_cast<const char*>(text), text.GetLength());
    return;
  }
  CFile* file = ar.GetFile();
  UINT length = file->GetLength() - file->GetPosition();
  CString text;
  UINT read = ar.Read(text.GetBufferSetLength(length), length);
  text.ReleaseBuffer(read);
  SetWindowText(text);
  GetEditCtrl().SetModify(FALSE);
}

void CEditView::OnUpdateNeedSel(CCmdUI* cmdUI) {
  int start, end;
  GetEditCtrl().GetSel(start, end);
  cmdUI->Enable(start != end);
}

void CEditView::OnUpdateNeedClip(CCmdUI* cmdUI) { cmdUI->Enable(::IsClipboardFormatAvailable(CF_TEXT)); }

void CEditView::OnUpdateNeedText(CCmdUI* cmdUI) { cmdUI->Enable(GetBufferLength() != 0); }

void CEditView::OnUpdateEditUndo(CCmdUI* cmdUI) { cmdUI->Enable(GetEditCtrl().CanUndo()); }
