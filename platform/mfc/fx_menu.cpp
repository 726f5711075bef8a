/*
 * Ties menu handles to wrapper objects through one shared map, and loads, reads and pops up menus.
 * DestroyMenu detaches before it destroys, so no permanent entry outlives its menu.
 */
#include "fx_menu.h"

#include "fx_handle_map.h"
#include "modal.h"
#include "fx_module.h"
#include "fx_wnd.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {
FxHandleMap<CMenu, HMENU, &CMenu::m_hMenu>& MenuMap() {
  // Built on first use, so menus created during static initialization find it ready.
  static FxHandleMap<CMenu, HMENU, &CMenu::m_hMenu> map;
  return map;
}
}  // namespace

CMenu* CMenu::FromHandle(HMENU menu) { return MenuMap().FromHandle(menu); }

void CMenu::DeleteTemporaries() { MenuMap().DeleteTemporaries(); }

BOOL CMenu::Attach(HMENU menu) {
  if (!menu) return FALSE;
  // Attach on the map overwrites the handle field, so the old menu must go first.
  DestroyMenu();
  MenuMap().Attach(this, menu);
  return TRUE;
}

HMENU CMenu::Detach() { return MenuMap().Detach(this); }

BOOL CMenu::DestroyMenu() {
  HMENU menu = Detach();
  return menu ? ::DestroyMenu(menu) : FALSE;
}

BOOL CMenu::LoadMenu(const char* name) { return Attach(::LoadMenuA(AfxGetResourceHandle(), name)); }

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  char buffer[256] = {};
  // Holds 255 characters and the terminator; longer text is cut.
  int length = ::GetMenuStringA(m_hMenu, item, buffer, sizeof buffer, flags);
  text = buffer;
  return length;
}

// A popup menu runs a modal loop of its own: under a test the script picks the command (0: none).
BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
  int command = 0;
  std::string unused;
  if (!modal::Intercept("popup menu", &command, &unused))
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner->m_hWnd, rect);
  // Posted like a real choice.
  if (command) ::PostMessageA(owner->m_hWnd, WM_COMMAND, static_cast<WPARAM>(command), 0);
  return command != 0;
}
