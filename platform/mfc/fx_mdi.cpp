/*
 * Runs the main frame of a multiple-document application and the child frames inside it. The frame
 * creates an MDICLIENT window, which must exist before any child, since children are created,
 * activated and destroyed by messages to that client. Commands and keys that reach the frame are
 * offered to the active child first; a command that starts at a child falls back on the frame's
 * route and then the application. Activation drives the shared menu bar: a child puts up its menu
 * through MDISetMenu, and the frame's default returns when no child is left active.
 */
#include "fx_mdi.h"

#include "fx_app.h"
#include "fx_creation_hook.h"
#include "fx_doctemplate.h"
#include "fx_document.h"
#include "fx_ids.h"
#include "fx_module.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_WM_SIZE()
ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnWindowCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) {
  // Taken before any child exists, because later the frame's bar may be showing a child's menu.
  m_hMenuDefault = ::GetMenu(m_hWnd);
  return CreateClient(cs, CMenu::FromHandle(GetWindowMenuPopup(m_hMenuDefault)));
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCTA cs, CMenu* windowMenu) {
  // The client lists its children in windowMenu and numbers them upward from
  // AFX_IDM_FIRST_MDICHILD, so other commands must stay clear of those ids.
  CLIENTCREATESTRUCT client = {windowMenu ? windowMenu->m_hMenu : nullptr, AFX_IDM_FIRST_MDICHILD};
  // Created with zero size, as the layout run from OnSize places it. For a child window the menu
  // argument carries the control id.
  m_hWndMDIClient = ::CreateWindowExA(
      WS_EX_CLIENTEDGE, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0,
      0, 0, m_hWnd, reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST), AfxGetInstanceHandle(), &client);
  return m_hWndMDIClient != nullptr;
}

// The Window menu: from the right, the first popup that holds a window command; else the next-to-last.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU menuBar) const {
  // A null bar counts as empty, so both the loop and the fallback give null.
  int count = menuBar ? ::GetMenuItemCount(menuBar) : 0;
  for (int index = count - 1; index >= 0; --index) {
    HMENU popup = ::GetSubMenu(menuBar, index);
    for (int item = popup ? ::GetMenuItemCount(popup) - 1 : -1; item >= 0; --item) {
      // An item that opens a nested popup yields 0xFFFFFFFF, which lies above the command range
      // and is passed over.
      UINT id = ::GetMenuItemID(popup, item);
      if (id >= ID_WINDOW_ARRANGE && id <= ID_WINDOW_TILE_VERT) return popup;
    }
  }
  // With four popups and no window command the result is index 2, the third popup.
  return count >= 2 ? ::GetSubMenu(menuBar, count - 2) : nullptr;
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* frameMenu, CMenu* windowMenu) {
  // A null handle in either argument leaves that menu as it is.
  auto previous = reinterpret_cast<HMENU>(
      ::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(frameMenu ? frameMenu->m_hMenu : nullptr),
                     reinterpret_cast<LPARAM>(windowMenu ? windowMenu->m_hMenu : nullptr)));
  // WM_MDISETMENU does not repaint the bar itself.
  DrawMenuBar();
  // The wrapper may be a temporary one that idle time deletes, so do not store the pointer.
  return CMenu::FromHandle(previous);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const {
  BOOL max = FALSE;
  auto active =
      reinterpret_cast<HWND>(::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&max)));
  if (maximized) *maximized = max;
  // A window without a permanent object, or of another class, counts as no active child.
  CWnd* wnd = FromHandlePermanent(active);
  return wnd && wnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(wnd) : nullptr;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* child = MDIGetActive();
  return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
  CMDIChildWnd* child = MDIGetActive();
  return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) {
  CMDIChildWnd* child = MDIGetActive();
  // The child's own OnCmdMsg would go on to this frame's route and the application, before the
  // base call below has its turn.
  if (child && child->RouteWithinFrame(id, code, extra, probe)) return TRUE;
  return CFrameWnd::OnCmdMsg(id, code, extra, probe);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg) {
  if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
  CMDIChildWnd* child = MDIGetActive();
  // The child's table comes first, so its keys win over the frame's. The command is sent to the
  // frame window, whence OnCmdMsg routes it back to the child.
  if (child && child->m_hAccelTable && ::TranslateAcceleratorA(m_hWnd, child->m_hAccelTable, msg)) return TRUE;
  // Handles the system's MDI keys, such as Ctrl+F4 to close a child and Ctrl+F6 to go to the next.
  if (::TranslateMDISysAccel(m_hWndMDIClient, msg)) return TRUE;
  return CFrameWnd::PreTranslateMessage(msg);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // An MDI frame needs DefFrameProc for its unhandled messages. The client handle is still null
  // for those that arrive before the client is made.
  return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// The frame lays out its client itself; the frame procedure would size the client over the bars.
void CMDIFrameWnd::OnSize(UINT type, int cx, int cy) {
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CMDIFrameWnd::OnWindowCommand(UINT id) {
  switch (id) {
    case ID_WINDOW_ARRANGE:
      MDIIconArrange();
      break;
    case ID_WINDOW_CASCADE:
      MDICascade();
      break;
    case ID_WINDOW_TILE_HORZ:
      MDITile(MDITILE_HORIZONTAL);
      break;
    case ID_WINDOW_TILE_VERT:
      MDITile(MDITILE_VERTICAL);
      break;
  }
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (!(GetStyle() & FWS_ADDTOTITLE)) return;
  CDocument* doc = addToTitle ? GetActiveDocument() : nullptr;
  UpdateFrameTitleForDocument(doc ? static_cast<const char*>(doc->GetTitle()) : nullptr);
}

// Children.

BOOL CMDIChildWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, CMDIFrameWnd* parent,
                          CCreateContext* context) {
  // Without a parent the application's main window serves, provided it is an MDI frame.
  if (!parent) {
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    if (!main || !main->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return FALSE;
    parent = static_cast<CMDIFrameWnd*>(main);
  }
  m_strTitle = title;
  // The default rectangle is a marker, so its edge differences are no size and CW_USEDEFAULT
  // stands in. An explicit (10,20,310,220) gives x 10, y 20, width 300 and height 200.
  bool byDefault = CRect(rect) == rectDefault;
  // This structure lists height before width and y before x, the reverse of MDICREATESTRUCTA
  // below.
  CREATESTRUCTA cs = {context,
                      AfxGetInstanceHandle(),
                      nullptr,
                      parent->m_hWnd,
                      byDefault ? CW_USEDEFAULT : rect.bottom - rect.top,
                      byDefault ? CW_USEDEFAULT : rect.right - rect.left,
                      rect.top,
                      rect.left,
                      static_cast<LONG>(style),
                      title,
                      className,
                      WS_EX_MDICHILD};
  if (!PreCreateWindow(cs)) return FALSE;
  // Filled after PreCreateWindow so that its changes to class, title, place and style take effect.
  // The context travels in lParam, where OnCreate finds it.
  MDICREATESTRUCTA mdi = {cs.lpszClass,
                          cs.lpszName,
                          cs.hInstance,
                          cs.x,
                          cs.y,
                          cs.cx,
                          cs.cy,
                          static_cast<DWORD>(cs.style),
                          reinterpret_cast<LPARAM>(context)};
  // Must stay alive across the send, because the client creates the window inside that call.
  FxCreationHook hook(this);
  return ::SendMessageA(parent->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mdi)) != 0;
}

BOOL CMDIChildWnd::LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context) {
  LoadFrameResources(id);
  // Null both without a context and for another kind of template.
  auto* docTemplate = context ? dynamic_cast<CMultiDocTemplate*>(context->m_pNewDocTemplate) : nullptr;
  if (docTemplate && docTemplate->m_hMenuShared) {
    m_hMenuShared = docTemplate->m_hMenuShared;
  } else if (::FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id), RT_MENU)) {
    // A resource without a menu leaves m_hMenuShared null, and OnMDIActivate then falls back on
    // the frame's menu.
    m_hMenuShared = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id));
    ownsMenu_ = true;
  }
  CWnd* frame = parent;
  if (frame && !frame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) return FALSE;
  // Copied because Create assigns its title argument to m_strTitle and would otherwise read from
  // the string it is overwriting.
  CString title = m_strTitle;
  return Create(nullptr, title, style, rectDefault, static_cast<CMDIFrameWnd*>(frame), context);
}

CMDIChildWnd::~CMDIChildWnd() {
  // A menu borrowed from the template stays alive for its other children.
  if (ownsMenu_ && m_hMenuShared) ::DestroyMenu(m_hMenuShared);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCTA cs) {
  // For a window made by WM_MDICREATE, lpCreateParams points to the MDICREATESTRUCTA, not to the
  // context itself.
  auto* mdi = static_cast<MDICREATESTRUCTA*>(cs->lpCreateParams);
  return OnCreateHelper(cs, reinterpret_cast<CCreateContext*>(mdi->lParam));
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  // The direct parent is the client window; the frame is one level further up.
  HWND client = ::GetParent(m_hWnd);
  CWnd* frame = FromHandlePermanent(::GetParent(client));
  return frame && frame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(frame) : nullptr;
}

void CMDIChildWnd::MDIDestroy() {
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
void CMDIChildWnd::MDIActivate() {
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
void CMDIChildWnd::MDIMaximize() {
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
void CMDIChildWnd::MDIRestore() {
  ::SendMessageA(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // The client must destroy the child itself to keep its activation and window list right.
  MDIDestroy();
  return TRUE;
}

// A child shown for the first time takes the maximized state of the child that was active before it.
void CMDIChildWnd::ActivateFrame(int cmdShow) {
  // The default of -1 leaves the choice to this code; an explicit cmdShow passes through
  // unchanged.
  if (cmdShow == -1 && !IsWindowVisible()) {
    BOOL maximized = FALSE;
    CMDIFrameWnd* frame = GetMDIFrame();
    CMDIChildWnd* active = frame ? frame->MDIGetActive(&maximized) : nullptr;
    cmdShow = active && active != this && maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  }
  CFrameWnd::ActivateFrame(cmdShow);
  MDIActivate();
}

BOOL CMDIChildWnd::OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) {
  if (RouteWithinFrame(id, code, extra, probe)) return TRUE;
  CMDIFrameWnd* frame = GetMDIFrame();
  // The frame's OnCmdMsg would ask the active child again, so its own route is used instead.
  if (frame && frame->RouteWithinFrame(id, code, extra, probe)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(id, code, extra, probe);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* msg) { return FALSE; }  // the MDI frame translates for its children

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (!(GetStyle() & FWS_ADDTOTITLE)) return;
  CDocument* doc = addToTitle ? GetActiveDocument() : nullptr;
  CString title = doc ? CString(doc->GetTitle()) : m_strTitle;
  CString current;
  GetWindowText(current);
  // An unchanged title is not set again, which spares the caption a repaint.
  if (current != title) SetWindowText(title);
}

// While a child is active the frame shows the child's menu; with none active, its own.
void CMDIChildWnd::OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated) {
  Default();
  CMDIFrameWnd* frame = GetMDIFrame();
  if (!frame) return;
  HMENU menu = nullptr;
  // Switching from A to B, A is told of B and sets nothing, then B sets its menu, so the default
  // does not flash between. When the last child closes, activated is null and the default returns.
  if (activate)
    menu = m_hMenuShared ? m_hMenuShared : frame->m_hMenuDefault;
  else if (!activated)
    menu = frame->m_hMenuDefault;
  // The window list has to move to a popup of the new menu, hence the fresh search.
  if (menu) frame->MDISetMenu(CMenu::FromHandle(menu), CMenu::FromHandle(frame->GetWindowMenuPopup(menu)));
  if (activate) frame->OnUpdateFrameTitle(TRUE);
}
