// CCmdTarget: an object with a message map that commands can be routed to; CCmdUI: one user-interface item
// (menu item, toolbar button, status pane) asking its handler whether it is enabled, checked or what it says.
#pragma once
#include <windows.h>

#include "fx_msgmap.h"
#include "fx_object.h"

class CCmdUI;
class CMenu;
class CWnd;

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  // Looks the command up in this object's map. With `probe` set only reports whether a handler exists.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, BOOL* probe);

  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 protected:
  static const FxMsgMap* GetThisMessageMap();
  virtual const FxMsgMap* GetMessageMap() const;
  static const FxMsgMapEntry* FindEntry(const FxMsgMap* map, UINT message, UINT code, UINT id);
};

class CCmdUI {
 public:
  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);  // 0 clear, 1 checked, 2 indeterminate
  virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
  virtual void SetText(const char* text);
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks the target's route for this item's state; an item without any handler is disabled when asked.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

  UINT m_nID = 0;
  UINT m_nIndex = 0;
  UINT m_nIndexMax = 0;
  CMenu* m_pMenu = nullptr;  // the popup whose item m_nIndex this is, or null
  CWnd* m_pOther = nullptr;  // the bar or control the item lives in, or null
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;
};

// Calls one map entry's handler with the message's arguments unpacked.
LRESULT FxDispatch(CCmdTarget* target, const FxMsgMapEntry& entry, UINT message, WPARAM wParam, LPARAM lParam);
