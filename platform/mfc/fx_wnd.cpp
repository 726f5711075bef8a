#include "fx_wnd.h"

#include <set>
#include <string>

#include "fx_app.h"
#include "fx_creation_hook.h"
#include "fx_exception.h"
#include "fx_frame.h"
#include "fx_handle_map.h"
#include "fx_module.h"
#include "modal.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

FxHandleMap<CWnd, HWND, &CWnd::m_hWnd>& WindowMap() {
  static FxHandleMap<CWnd, HWND, &CWnd::m_hWnd> map;
  return map;
}

// The message being handled, for Default(); saved and restored around nested messages.
struct CurrentMessage {
  HWND wnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
CurrentMessage g_current = {};

HWND ReflectionTarget(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      return item->CtlType == ODT_MENU ? nullptr : item->hwndItem;
    }
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      return item->CtlType == ODT_MENU ? nullptr : ::GetDlgItem(parent, item->CtlID);
    }
    case WM_DELETEITEM:
      return reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem;
    case WM_COMPAREITEM:
      return reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    default:
      return nullptr;
  }
}

}  // namespace

LRESULT CALLBACK FxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  if (!wnd) return ::DefWindowProcA(hwnd, message, wParam, lParam);
  CurrentMessage saved = g_current;
  g_current = {hwnd, message, wParam, lParam};
  LRESULT result = 0;
  try {
    result = wnd->WindowProc(message, wParam, lParam);
  } catch (...) {
    // No exception may leave through Windows: the operation ends with a box, the window goes on.
    AfxReportCaughtException();
    result = message == WM_CREATE ? -1 : 0;
  }
  g_current = saved;
  if (message == WM_NCDESTROY) wnd->FinishNcDestroy();
  return result;
}

CWnd::~CWnd() {
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
  if (m_hWnd) Detach();
}

CWnd* CWnd::FromHandle(HWND wnd) { return WindowMap().FromHandle(wnd); }

CWnd* CWnd::FromHandlePermanent(HWND wnd) { return WindowMap().LookupPermanent(wnd); }

void CWnd::DeleteTempMap() { WindowMap().DeleteTemporaries(); }

BOOL CWnd::Attach(HWND wnd) {
  if (!wnd) return FALSE;
  WindowMap().Attach(this, wnd);
  return TRUE;
}

// A window that goes on without its object gets its own procedure back.
HWND CWnd::Detach() {
  if (m_hWnd && m_pfnSuper && reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == FxWndProc)
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return WindowMap().Detach(this);
}

void CWnd::AttachSubclassed(HWND wnd) {
  Attach(wnd);
  auto previous =
      reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FxWndProc)));
  m_pfnSuper = previous == FxWndProc ? nullptr : previous;
}

BOOL CWnd::SubclassWindow(HWND wnd) {
  if (!wnd || FromHandlePermanent(wnd)) return FALSE;
  AttachSubclassed(wnd);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) { return SubclassWindow(::GetDlgItem(parent->m_hWnd, id)); }

HWND CWnd::UnsubclassWindow() { return Detach(); }

void CWnd::FinishNcDestroy() {
  if (m_hWnd) Detach();
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    // Only the program's own application ends the message loop; a DLL's main window just goes.
    if (AfxGetInstanceHandle() == ::GetModuleHandleA(nullptr)) ::PostQuitMessage(0);
  }
  PostNcDestroy();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  if (!cs.lpszClass)
    cs.lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  return TRUE;
}

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), context);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, void* param) {
  CREATESTRUCTA cs = {param, AfxGetInstanceHandle(),   menuOrId,   parent,    height, width, y,
                      x,     static_cast<LONG>(style), windowName, className, exStyle};
  if (!PreCreateWindow(cs)) return FALSE;
  FxCreationHook hook(this);
  HWND wnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                               cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  return wnd != nullptr;
}

BOOL CWnd::DestroyWindow() { return m_hWnd && ::DestroyWindow(m_hWnd); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    *result = 0;
    return OnCommand(wParam, lParam);
  }
  if (HWND target = ReflectionTarget(m_hWnd, message, wParam, lParam)) {
    CWnd* control = FromHandlePermanent(target);
    if (control && control->OnChildNotify(message, wParam, lParam, result)) return TRUE;
  }
  UINT key = (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ? FX_WM_CTLCOLOR : message;
  const FxMsgMapEntry* entry = FindEntry(GetMessageMap(), key, 0, 0);
  if (!entry) return FALSE;
  *result = FxDispatch(this, *entry, message, wParam, lParam);
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  int code = HIWORD(wParam);
  if (HWND control = reinterpret_cast<HWND>(lParam)) {
    CWnd* child = FromHandlePermanent(control);
    LRESULT ignored;
    if (child && child->OnChildNotify(WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
  } else {
    code = CN_COMMAND;  // a menu item or an accelerator
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) { return FALSE; }

LRESULT CWnd::Default() { return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam); }

namespace {

void SendToDescendants(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, BOOL deep, BOOL onlyPermanent) {
  for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!onlyPermanent) {
      ::SendMessageA(child, message, wParam, lParam);
    } else if (CWnd* wnd = CWnd::FromHandlePermanent(child)) {
      wnd->WindowProc(message, wParam, lParam);
    }
    if (deep) SendToDescendants(child, message, wParam, lParam, deep, onlyPermanent);
  }
}

CWnd* FindDescendant(HWND parent, int id, BOOL onlyPermanent) {
  for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(child) == id) {
      CWnd* wnd = onlyPermanent ? CWnd::FromHandlePermanent(child) : CWnd::FromHandle(child);
      if (wnd) return wnd;
    }
    if (CWnd* found = FindDescendant(child, id, onlyPermanent)) return found;
  }
  return nullptr;
}

}  // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep, BOOL onlyPermanent) {
  SendToDescendants(m_hWnd, message, wParam, lParam, deep, onlyPermanent);
}

CWnd* CWnd::GetDescendantWindow(int id, BOOL onlyPermanent) const { return FindDescendant(m_hWnd, id, onlyPermanent); }

void CWnd::GetWindowText(CString& text) const {
  int length = GetWindowTextLength();
  ::GetWindowTextA(m_hWnd, text.GetBufferSetLength(length + 1), length + 1);
  text.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  HWND item = ::GetDlgItem(m_hWnd, id);
  int length = item ? ::GetWindowTextLengthA(item) : 0;
  ::GetDlgItemTextA(m_hWnd, id, text.GetBufferSetLength(length + 1), length + 1);
  text.ReleaseBuffer();
  return text.GetLength();
}

void CWnd::ClientToScreen(LPRECT rect) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::ScreenToClient(LPRECT rect) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
  DWORD style = GetStyle();
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, changed);
  if (swpFlags)
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  bool child = (GetStyle() & WS_CHILD) != 0;
  HWND owner = alternateOwner ? alternateOwner->m_hWnd : (child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER));
  CRect area;
  if (child) {
    ::GetClientRect(owner, &area);
  } else {
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  }
  CRect over = area;
  if (owner && !child && ::IsWindowVisible(owner) && !::IsIconic(owner)) ::GetWindowRect(owner, &over);
  CRect rect;
  ::GetWindowRect(m_hWnd, &rect);
  int x = over.left + (over.Width() - rect.Width()) / 2;
  int y = over.top + (over.Height() - rect.Height()) / 2;
  if (x + rect.Width() > area.right) x = area.right - rect.Width();
  if (y + rect.Height() > area.bottom) y = area.bottom - rect.Height();
  if (x < area.left) x = area.left;
  if (y < area.top) y = area.top;
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CFrameWnd* CWnd::GetParentFrame() const {
  for (HWND parent = ::GetParent(m_hWnd); parent; parent = ::GetParent(parent)) {
    CWnd* wnd = FromHandlePermanent(parent);
    if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(wnd);
  }
  return nullptr;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
  CWinApp* app = AfxGetApp();
  return modal::ShowMessageBox(m_hWnd, text, caption ? caption : (app ? app->m_pszAppName : ""), type);
}

void CWnd::WinHelp(DWORD_PTR data, UINT command) {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(data, command);
}

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  static std::set<std::string> names;  // the returned text stays valid for the module's life
  char name[96];
  wsprintfA(name, "Fx:%p:%x:%p:%p:%p", AfxGetInstanceHandle(), classStyle, cursor, background, icon);
  auto inserted = names.insert(name);
  if (inserted.second) {
    WNDCLASSA wc = {classStyle, ::DefWindowProcA, 0,          0,       AfxGetInstanceHandle(),
                    icon,       cursor,           background, nullptr, inserted.first->c_str()};
    if (!::RegisterClassA(&wc)) {
      names.erase(inserted.first);
      AfxThrowResourceException();
    }
  }
  return inserted.first->c_str();
}
