/*
 * Runs a frame window from creation to closing: it loads the frame's resources, creates the view
 * pane, lays out the control bars around it and routes commands. LoadFrame fetches the resources
 * before Create, because registering the window class needs the icon; WM_CREATE then builds the
 * view from the creation context and does the first layout. The active view is the shared state
 * behind the title, the focus and the command route. Status bar text is set aside while menu
 * prompts are shown and put back afterwards.
 */
#include "fx_frame.h"

#include <algorithm>

#include "fx_app.h"
#include "fx_bars.h"
#include "fx_document.h"
#include "fx_ids.h"
#include "fx_module.h"
#include "fx_view.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SETFOCUS()
ON_WM_INITMENUPOPUP()
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnBarCheck)
ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
ON_MESSAGE(WM_EXITMENULOOP, OnExitMenuLoop)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BOOL CFrameWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent,
                       const char* menuName, DWORD exStyle, CCreateContext* context) {
  m_strTitle = title;
  HMENU menu = nullptr;
  // A missing menu resource is no error; the frame is then created without a menu.
  if (menuName && ::FindResourceA(AfxGetResourceHandle(), menuName, RT_MENU))
    menu = ::LoadMenuA(AfxGetResourceHandle(), menuName);
  // rectDefault holds CW_USEDEFAULT in left and top but 0 in right and bottom, so its size can't
  // be had by subtraction. An ordinary rectangle from 10 to 210 gives a width of 200.
  bool byDefault = CRect(rect) == rectDefault;
  int width = byDefault ? CW_USEDEFAULT : rect.right - rect.left;
  int height = byDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
  if (CreateEx(exStyle, className, title, style, rect.left, rect.top, width, height, parent ? parent->m_hWnd : nullptr,
               menu, context))
    return TRUE;
  // A window destroys its menu along with itself; when creation fails, the menu is released here.
  if (menu) ::DestroyMenu(menu);
  return FALSE;
}

BOOL CFrameWnd::LoadFrameResources(UINT id) {
  CString strings;
  // A title string "Editor\nText" yields "Editor". Without a string the title stays as it was, and
  // the function still returns TRUE.
  if (strings.LoadString(id)) m_strTitle = strings.SpanExcluding("\n");
  m_hAccelTable = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id));
  frameIcon_ = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id));
  m_nIDHelp = id;
  return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context) {
  LoadFrameResources(id);
  if (m_strTitle.IsEmpty()) m_strTitle = AfxGetAppName();  // a main frame without a title string
  // Create assigns its title argument to m_strTitle, so it gets a copy and not a pointer into the
  // string being assigned.
  CString title = m_strTitle;
  return Create(nullptr, title, style, rectDefault, parent, MAKEINTRESOURCEA(id), 0, context);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  // A class named by the caller is kept; otherwise one is registered with the icon that
  // LoadFrameResources stored.
  if (!cs.lpszClass)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), frameIcon_);
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCTA cs) {
  return OnCreateHelper(cs, static_cast<CCreateContext*>(cs->lpCreateParams));
}

// Returning -1 from WM_CREATE makes the window creation fail. The client pane must exist before
// RecalcLayout can place it.
int CFrameWnd::OnCreateHelper(LPCREATESTRUCTA cs, CCreateContext* context) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  if (!OnCreateClient(cs, context)) return -1;
  RecalcLayout();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) {
  // A frame without a context or a view class succeeds with no pane.
  return !context || !context->m_pNewViewClass || CreateView(context, AFX_IDW_PANE_FIRST);
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  CObject* object = context->m_pNewViewClass->CreateObject();
  if (!object || !object->IsKindOf(RUNTIME_CLASS(CWnd))) {
    delete object;
    return nullptr;
  }
  auto* view = static_cast<CWnd*>(object);
  // A view that fails after its window exists deletes itself; one that never got a window is ours.
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, id, context)) {
    if (!view->m_hWnd) delete view;
    return nullptr;
  }
  return view;
}

void CFrameWnd::ActivateFrame(int cmdShow) {
  // With -1 the present state decides: a hidden frame is shown normally, a minimized one is
  // restored, any other is shown as it is.
  if (cmdShow == -1) cmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : IsIconic() ? SW_RESTORE : SW_SHOW;
  ShowWindow(cmdShow);
  if (!(GetStyle() & WS_CHILD)) ::SetForegroundWindow(m_hWnd);
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible) {
  if (!activeView_) {
    CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
    // The first view becomes active without a notification, since WM_INITIALUPDATE has not reached
    // it yet.
    if (pane && pane->IsKindOf(RUNTIME_CLASS(CView))) SetActiveView(static_cast<CView*>(pane), FALSE);
  }
  SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
  if (makeVisible) ActivateFrame();
  OnUpdateFrameTitle(TRUE);
  if (CFrameWnd* parent = GetParentFrame())
    parent->OnUpdateFrameTitle(TRUE);  // an MDI frame names its child's document
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (!(GetStyle() & FWS_ADDTOTITLE)) return;
  CDocument* doc = addToTitle ? GetActiveDocument() : nullptr;
  // A null name leaves the frame's bare title.
  UpdateFrameTitleForDocument(doc ? static_cast<const char*>(doc->GetTitle()) : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(const char* docName) {
  CString title = m_strTitle;
  // "Editor" with the document "notes" becomes "Editor - notes".
  if (docName && *docName) title = title.IsEmpty() ? CString(docName) : title + " - " + docName;
  CString current;
  GetWindowText(current);
  // Setting the text only when it differs spares the title bar a needless redraw.
  if (current != title) SetWindowText(title);
}

void CFrameWnd::RecalcLayout(BOOL notify) {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(client);
  // Each visible bar takes a strip off the remaining rectangle, so list order decides which bar
  // lies nearer the edge. In a client area 400 high, a top bar of 28 and a bottom bar of 20 leave
  // the pane 28 to 380, a height of 352.
  for (POSITION pos = controlBars_.GetHeadPosition(); pos;) {
    auto* bar = static_cast<CControlBar*>(controlBars_.GetNext(pos));
    if (!bar->m_hWnd || !(bar->GetStyle() & WS_VISIBLE)) continue;
    int height = bar->CalcFixedHeight();
    if (bar->m_dwStyle & CBRS_ALIGN_BOTTOM) {
      bar->MoveWindow(client.left, client.bottom - height, client.Width(), height);
      client.bottom -= height;
    } else {
      bar->MoveWindow(client.left, client.top, client.Width(), height);
      client.top += height;
    }
  }
  if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
    ::MoveWindow(pane, client.left, client.top, client.Width(), std::max<LONG>(client.Height(), 0), TRUE);
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
  // SW_SHOWNA shows the bar without activating it. The layout must follow, as it reads the bar's
  // visible style.
  bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  RecalcLayout();
}

void CFrameWnd::RemoveControlBar(CControlBar* bar) {
  if (POSITION pos = controlBars_.Find(bar)) controlBars_.RemoveAt(pos);
}

namespace {
CStatusBar* StatusBarOf(const CFrameWnd* frame) {
  // A child frame uses the status bar of its parent frame.
  const CFrameWnd* owner = (frame->GetStyle() & WS_CHILD) ? frame->GetParentFrame() : frame;
  CWnd* bar = owner ? owner->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE) : nullptr;
  return bar && bar->IsKindOf(RUNTIME_CLASS(CStatusBar)) ? static_cast<CStatusBar*>(bar) : nullptr;
}
}  // namespace

void CFrameWnd::SetMessageText(const char* text) {
  if (CStatusBar* bar = StatusBarOf(this)) bar->SetPaneText(0, text);
}

CString CFrameWnd::GetMessageText() const {
  CStatusBar* bar = StatusBarOf(this);
  return bar && bar->GetCount() > 0 ? bar->GetPaneText(0) : CString();
}

LRESULT CFrameWnd::OnMenuSelect(WPARAM wParam, LPARAM lParam) {
  UINT item = LOWORD(wParam), flags = HIWORD(wParam);
  // Windows reports a closed menu with these two values.
  if (flags == 0xFFFF && lParam == 0) {
    EndMenuPrompt();
    return Default();
  }
  // Only the first selection saves the text; a later one would save a prompt in its place.
  if (!prompting_) {
    textBeforeMenu_ = GetMessageText();
    prompting_ = true;
  }
  CString prompt;
  // Submenus, separators and system menu items leave the prompt empty, which blanks the pane.
  if (!(flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)) && item != 0 && prompt.LoadString(item))
    prompt = prompt.SpanExcluding("\n");
  SetMessageText(prompt);
  return Default();
}

LRESULT CFrameWnd::OnExitMenuLoop(WPARAM, LPARAM) {
  EndMenuPrompt();
  return Default();
}

void CFrameWnd::EndMenuPrompt() {
  // Both menu handlers may end the same prompt; the second call must not write the old text again.
  if (!prompting_) return;
  prompting_ = false;
  SetMessageText(textBeforeMenu_);
}

void CFrameWnd::SetMessageText(UINT id) {
  CString text;
  text.LoadString(id);
  SetMessageText(text);
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* previous = activeView_;
  if (view == previous) return;
  // Stored before the notifications, so that a view asking for the active view in OnActivateView
  // gets the new one.
  activeView_ = view;
  if (!notify) return;
  if (previous) previous->OnActivateView(FALSE, view, previous);
  if (view) view->OnActivateView(TRUE, view, previous);
}

CDocument* CFrameWnd::GetActiveDocument() { return activeView_ ? activeView_->GetDocument() : nullptr; }

BOOL CFrameWnd::RouteWithinFrame(UINT id, int code, void* extra, BOOL* probe) {
  if (activeView_ && activeView_->OnCmdMsg(id, code, extra, probe)) return TRUE;
  // The qualified call searches the frame's own handlers without re-entering the override below,
  // which would route again without end.
  if (CWnd::OnCmdMsg(id, code, extra, probe)) return TRUE;
  CDocument* doc = activeView_ ? activeView_->GetDocument() : nullptr;
  return doc && doc->OnCmdMsg(id, code, extra, probe);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) {
  if (RouteWithinFrame(id, code, extra, probe)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(id, code, extra, probe);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
  // A nonzero result means the key was translated into a command and needs no further handling.
  return msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && m_hAccelTable &&
         ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
  Default();  // an MDI child's own procedure keeps its maximized state from this
  // A minimized frame keeps the layout it had.
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnClose() {
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) {
    // One refusal to save or close keeps the whole application open.
    if (!app->SaveAllModified()) return;
    app->CloseAllDocuments(FALSE);
    if (m_hWnd) DestroyWindow();
    return;
  }
  CDocument* doc = GetActiveDocument();
  if (doc) {
    if (!doc->CanCloseFrame(this)) return;
    // The last frame of a self-deleting document closes through the document. With two frames on
    // it, only this window is destroyed and the document stays.
    if (doc->m_bAutoDelete && doc->CountFrames() <= 1) {
      doc->OnCloseDocument();
      return;
    }
  }
  DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  CWinApp* app = AfxGetApp();
  // Tells Windows Help that this application no longer needs it.
  if (app && app->m_pMainWnd == this) app->WinHelp(0, HELP_QUIT);
  Default();
}

void CFrameWnd::OnSetFocus(CWnd* old) {
  // Passing the focus on lets typing go to the view when the frame is activated.
  if (activeView_ && activeView_->m_hWnd)
    activeView_->SetFocus();
  else
    Default();
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) {
  Default();
  if (sysMenu) return;
  CCmdUI state;
  state.m_pMenu = popup;
  state.m_nIndexMax = popup->GetMenuItemCount();
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    state.m_nID = popup->GetMenuItemID(state.m_nIndex);
    // Separators have id 0, submenus -1, and system commands start at 0xF000; none of them has a
    // command handler to ask.
    if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1) || state.m_nID >= 0xF000) continue;
    state.DoUpdate(this, m_bAutoMenuEnable);
  }
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* cmdUI) {
  int key = cmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL : cmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK : VK_SCROLL;
  // The low bit of GetKeyState is the toggle state, not whether the key is held down.
  cmdUI->Enable(::GetKeyState(key) & 1);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI) {
  CWnd* bar = GetDescendantWindow(cmdUI->m_nID, TRUE);
  // Without such a bar, another handler on the route may still update the item.
  if (!bar) return cmdUI->ContinueRouting();
  cmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
}

void CFrameWnd::OnBarCheck(UINT id) {
  CWnd* bar = GetDescendantWindow(id, TRUE);
  if (bar && bar->IsKindOf(RUNTIME_CLASS(CControlBar)))
    ShowControlBar(static_cast<CControlBar*>(bar), !(bar->GetStyle() & WS_VISIBLE), FALSE);
}
