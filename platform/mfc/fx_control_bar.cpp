/*
 * Connects a bar to the frame that holds it and paints its background. CreateBar makes the child
 * window, OnCreate registers it with a CFrameWnd parent, and OnDestroy takes it out again. In
 * between, frame_ is the target for the idle updates.
 */
#include "fx_bars.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CControlBar::CreateBar(CWnd* parent, DWORD style, UINT id) {
  // Only the low word, where the CBRS_ bits lie, is kept; it is set before CreateEx because
  // messages already arrive during creation.
  m_dwStyle = style & 0xFFFF;
  const char* className =
      AfxRegisterWndClass(0, ::LoadCursorA(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return CreateEx(0, className, nullptr, style | WS_CHILD, 0, 0, 0, 0, parent->m_hWnd,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)));
}

int CControlBar::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  CWnd* parent = FromHandlePermanent(cs->hwndParent);
  // Under another kind of parent frame_ is not set here, and idle updates are then skipped.
  if (parent && parent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
    frame_ = static_cast<CFrameWnd*>(parent);
    frame_->AddControlBar(this);
  }
  return 0;
}

void CControlBar::OnDestroy() {
  if (frame_) frame_->RemoveControlBar(this);
  frame_ = nullptr;
  Default();
}

BOOL CControlBar::OnEraseBkgnd(CDC* dc) {
  CRect rect;
  GetClientRect(rect);
  ::FillRect(dc->m_hDC, rect, ::GetSysColorBrush(COLOR_BTNFACE));
  if (m_dwStyle & (CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM))
    ::DrawEdge(dc->m_hDC, rect, EDGE_ETCHED,
               (m_dwStyle & CBRS_BORDER_TOP ? BF_TOP : 0) | (m_dwStyle & CBRS_BORDER_BOTTOM ? BF_BOTTOM : 0));
  return TRUE;
}

// The frame's update pass: the target is the frame, whose route starts at its active child.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM) {
  // Tests the bar's own visible bit, which stays set while a parent is hidden.
  if ((GetStyle() & WS_VISIBLE) && frame_) OnUpdateCmdUI(frame_, static_cast<BOOL>(disableIfNoHandler));
  return 0;
}
