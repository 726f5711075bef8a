// CWnd: a window handle with the framework's message map, wrapping the Win32 window calls.
//
// Every window the framework creates is subclassed at creation, so that all its messages, WM_NCCREATE on,
// pass through its object's WindowProc: the message map first, then the window's own procedure.
#pragma once
#include <windows.h>

#include "fx_cmdtarget.h"
#include "fx_gdi.h"
#include "fx_geometry.h"
#include "fx_menu.h"
#include "fx_string.h"

class CDataExchange;
class CFrameWnd;
struct CCreateContext;

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  ~CWnd() override;  // destroys a window it still owns

  // Handle map: the object of a framework window, or a temporary one (gone at the next idle time).
  static CWnd* FromHandle(HWND wnd);
  static CWnd* FromHandlePermanent(HWND wnd);
  static void DeleteTempMap();
  BOOL Attach(HWND wnd);
  HWND Detach();
  BOOL SubclassWindow(HWND wnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // Creation.
  virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                      UINT id, CCreateContext* context = nullptr);
  BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                int height, HWND parent, HMENU menuOrId, void* param = nullptr);
  virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
  virtual BOOL DestroyWindow();
  virtual void PostNcDestroy() {}  // after the last message; windows that own themselves delete here

  // Messages.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // A message about this control sent to its parent (owner draw, notifications): TRUE when handled here.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL PreTranslateMessage(MSG* msg) { return FALSE; }
  LRESULT Default();  // the current message to the window's own procedure

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
  }
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
  }
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE,
                                BOOL onlyPermanent = FALSE);

  // Text, state, geometry.
  void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
  int GetWindowText(char* text, int max) const { return ::GetWindowTextA(m_hWnd, text, max); }
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
  BOOL ShowWindow(int show) { return ::ShowWindow(m_hWnd, show); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
  void ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
  BOOL IsChild(const CWnd* wnd) const { return ::IsChild(m_hWnd, wnd->m_hWnd); }
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
  }
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
  }
  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, after ? after->m_hWnd : nullptr, x, y, cx, cy, flags);
  }
  void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
  void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
  void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
  void ClientToScreen(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
  void ScreenToClient(LPRECT rect) const;
  void CenterWindow(CWnd* alternateOwner = nullptr);  // over the owner, kept inside the screen
  DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
  DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)); }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
  void SetFont(CFont* font, BOOL redraw = TRUE) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
  }
  CFont* GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }
  void SetRedraw(BOOL redraw = TRUE) { SendMessage(WM_SETREDRAW, redraw); }
  BOOL RedrawWindow(LPCRECT rect = nullptr, HRGN region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
    return ::RedrawWindow(m_hWnd, rect, region, flags);
  }
  BOOL FlashWindow(BOOL invert) { return ::FlashWindow(m_hWnd, invert); }

  // Relatives.
  CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
  CWnd* SetParent(CWnd* parent) { return FromHandle(::SetParent(m_hWnd, parent ? parent->m_hWnd : nullptr)); }
  CWnd* GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
  CWnd* GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
  CWnd* GetDescendantWindow(int id, BOOL onlyPermanent = FALSE) const;
  CFrameWnd* GetParentFrame() const;
  CWnd* GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
  static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
  CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
  static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
  CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
  static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
  CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
  BOOL BringWindowToTop() { return ::BringWindowToTop(m_hWnd); }
  static CWnd* FindWindow(const char* className, const char* windowName) {
    return FromHandle(::FindWindowA(className, windowName));
  }

  // Menus, timers, boxes.
  CMenu* GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
  BOOL SetMenu(CMenu* menu) { return ::SetMenu(m_hWnd, menu ? menu->m_hMenu : nullptr); }
  void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
  CMenu* GetSystemMenu(BOOL revert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert)); }
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr) { return ::SetTimer(m_hWnd, id, elapse, proc); }
  BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);  // through the modal seam
  virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);

  // Dialog items.
  CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  int SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, id)); }
  void SetDlgItemText(int id, const char* text) { ::SetDlgItemTextA(m_hWnd, id, text); }
  int GetDlgItemText(int id, char* text, int max) const { return ::GetDlgItemTextA(m_hWnd, id, text, max); }
  int GetDlgItemText(int id, CString& text) const;
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const {
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
  }
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
  void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
  UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
  void CheckRadioButton(int first, int last, int check) { ::CheckRadioButton(m_hWnd, first, last, check); }
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
  }
  CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
  }
  CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
  }

  // Dialog data exchange: UpdateData(TRUE) reads and checks the controls, FALSE fills them.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx) {}

  // Default handlers: each passes the message on to the window's own procedure.
  int OnCreate(LPCREATESTRUCTA cs) { return static_cast<int>(Default()); }
  void OnDestroy() { Default(); }
  void OnNcDestroy() { Default(); }
  void OnClose() { Default(); }
  void OnPaint() { Default(); }
  void OnNcPaint() { Default(); }
  void OnSysColorChange() { Default(); }
  void OnSize(UINT type, int cx, int cy) { Default(); }
  void OnMove(int x, int y) { Default(); }
  void OnTimer(UINT_PTR id) { Default(); }
  void OnSetFocus(CWnd* old) { Default(); }
  void OnKillFocus(CWnd* next) { Default(); }
  void OnChar(UINT ch, UINT repeat, UINT flags) { Default(); }
  void OnKeyDown(UINT key, UINT repeat, UINT flags) { Default(); }
  void OnKeyUp(UINT key, UINT repeat, UINT flags) { Default(); }
  void OnSysKeyDown(UINT key, UINT repeat, UINT flags) { Default(); }
  void OnLButtonDown(UINT flags, CPoint point) { Default(); }
  void OnLButtonUp(UINT flags, CPoint point) { Default(); }
  void OnLButtonDblClk(UINT flags, CPoint point) { Default(); }
  void OnRButtonDown(UINT flags, CPoint point) { Default(); }
  void OnRButtonUp(UINT flags, CPoint point) { Default(); }
  void OnMouseMove(UINT flags, CPoint point) { Default(); }
  void OnSysCommand(UINT id, LPARAM lParam) { Default(); }
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) { return static_cast<int>(Default()); }
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) { return static_cast<BOOL>(Default()); }
  HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
  BOOL OnEraseBkgnd(CDC* dc) { return static_cast<BOOL>(Default()); }
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) { return reinterpret_cast<HBRUSH>(Default()); }
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item) { Default(); }
  void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item) { Default(); }
  void OnInitMenu(CMenu* menu) { Default(); }
  void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) { Default(); }
  void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) { Default(); }
  void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) { Default(); }
  BOOL OnNcActivate(BOOL active) { return static_cast<BOOL>(Default()); }
  void OnEnable(BOOL enable) { Default(); }
  void OnEndSession(BOOL ending) { Default(); }
  BOOL OnQueryEndSession() { return static_cast<BOOL>(Default()); }
  void OnShowWindow(BOOL show, UINT status) { Default(); }
  void OnGetMinMaxInfo(MINMAXINFO* info) { Default(); }
  void OnActivate(UINT state, CWnd* other, BOOL minimized) { Default(); }
  void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated) { Default(); }
  void OnDropFiles(HDROP drop) { Default(); }

  HWND m_hWnd = nullptr;

 protected:
  friend LRESULT CALLBACK FxWndProc(HWND, UINT, WPARAM, LPARAM);
  friend class FxCreationHook;
  void AttachSubclassed(HWND wnd);  // at creation: joins the map and takes over the window procedure
  void FinishNcDestroy();

  WNDPROC m_pfnSuper = nullptr;  // the window's own procedure

  DECLARE_MESSAGE_MAP()
};

LRESULT CALLBACK FxWndProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);

// A private window class: the same arguments give the same name, registered once per module.
const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                HICON icon = nullptr);
