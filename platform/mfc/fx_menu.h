// CMenu: a menu handle; destroyed with the object when the object made or attached it.
#pragma once
#include <windows.h>

#include "fx_object.h"
#include "fx_string.h"

// Gives a menu handle an object that forwards to Win32 and destroys the handle with itself. Calls
// that take an item or position read it as a command id or an index, as MF_BYCOMMAND or
// MF_BYPOSITION in their flags says.
class CWnd;

class CMenu : public CObject {
  DECLARE_DYNAMIC(CMenu)
 public:
  CMenu() = default;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  // The map clears m_hMenu before it deletes a temporary wrapper, so this finds null and leaves
  // the menu alone.
  ~CMenu() override { DestroyMenu(); }

  static CMenu* FromHandle(HMENU menu);
  static void DeleteTemporaries();
  BOOL Attach(HMENU menu);
  HMENU Detach();
  BOOL DestroyMenu();
  BOOL LoadMenu(UINT id) { return LoadMenu(MAKEINTRESOURCEA(id)); }
  BOOL LoadMenu(const char* name);  // from the running module's resources
  BOOL CreateMenu() { return Attach(::CreateMenu()); }
  BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }

  // Null when the item opens no popup.
  CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
  UINT GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
  // An item that opens a popup gives 0xFFFFFFFF.
  UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
  UINT GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  UINT EnableMenuItem(UINT item, UINT enable) { return ::EnableMenuItem(m_hMenu, item, enable); }
  UINT CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }
  // With MF_POPUP the id holds a menu handle, hence its pointer size, and this menu then destroys
  // the popup; Detach it from its own wrapper.
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr) {
    return ::AppendMenuA(m_hMenu, flags, id, text);
  }
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr) {
    return ::InsertMenuA(m_hMenu, position, flags, id, text);
  }
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr) {
    return ::ModifyMenuA(m_hMenu, position, flags, id, text);
  }
  // Leaves an attached popup alive, whereas DeleteMenu destroys it.
  BOOL RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
  BOOL DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

  HMENU m_hMenu = nullptr;
};
