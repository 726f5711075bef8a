// Unpacks a message's wParam and lParam into the arguments of the handler's signature and calls it.
#include "fx_cmdtarget.h"
#include "fx_wnd.h"

// Each handler was stored as a member pointer of one type and is called as the type it was made with.
#pragma GCC diagnostic ignored "-Wcast-function-type"

LRESULT FxDispatch(CCmdTarget* target, const FxMsgMapEntry& entry, UINT message, WPARAM w, LPARAM l) {
// Turns the stored pointer back into the member type the handler was declared with and calls it on
// target. A case that names the wrong type would pass arguments the handler reads differently, so
// sig and the type here must agree.
#define FX_CALL(type, ...) (target->*reinterpret_cast<type>(entry.pfn))(__VA_ARGS__)
  // Both halves come out unsigned; cases whose handlers take signed numbers cast them to short
  // first. With lParam 0xFFFF0005, low is 5 and high is 65535, which the cast turns into -1.
  const UINT low = LOWORD(l), high = HIWORD(l);
  // A void handler has no answer of its own, so its case supplies the message result, usually 0;
  // the others hand back what the handler returned.
  switch (entry.sig) {
    case FxSig_vv:
      FX_CALL(void(CCmdTarget::*)());
      return 0;
    case FxSig_vw:
      FX_CALL(void(CCmdTarget::*)(UINT), static_cast<UINT>(w));
      return 0;
    case FxSig_cmdui:
      FX_CALL(void(CCmdTarget::*)(CCmdUI*), reinterpret_cast<CCmdUI*>(l));
      return 0;
    case FxSig_lwl:
      return FX_CALL(LRESULT(CCmdTarget::*)(WPARAM, LPARAM), w, l);
    case FxSig_is:
      return FX_CALL(int(CCmdTarget::*)(LPCREATESTRUCTA), reinterpret_cast<LPCREATESTRUCTA>(l));
    case FxSig_vwii:
      FX_CALL(void(CCmdTarget::*)(UINT, int, int), static_cast<UINT>(w), static_cast<short>(low),
              static_cast<short>(high));
      return 0;
    case FxSig_vii:
      FX_CALL(void(CCmdTarget::*)(int, int), static_cast<short>(low), static_cast<short>(high));
      return 0;
    case FxSig_vt:
      FX_CALL(void(CCmdTarget::*)(UINT_PTR), static_cast<UINT_PTR>(w));
      return 0;
    case FxSig_vW:
      FX_CALL(void(CCmdTarget::*)(CWnd*), CWnd::FromHandle(reinterpret_cast<HWND>(w)));
      return 0;
    case FxSig_vwww:
      // Here the halves stay unsigned: 0xFFFF reaches the handler as 65535, not as -1.
      FX_CALL(void(CCmdTarget::*)(UINT, UINT, UINT), static_cast<UINT>(w), low, high);
      return 0;
    case FxSig_vwp:
      FX_CALL(void(CCmdTarget::*)(UINT, CPoint), static_cast<UINT>(w), CPoint(l));
      return 0;
    case FxSig_vwl:
      FX_CALL(void(CCmdTarget::*)(UINT, LPARAM), static_cast<UINT>(w), l);
      return 0;
    case FxSig_iWww:
      return FX_CALL(int(CCmdTarget::*)(CWnd*, UINT, UINT), CWnd::FromHandle(reinterpret_cast<HWND>(w)), low, high);
    case FxSig_bWww:
      return FX_CALL(BOOL(CCmdTarget::*)(CWnd*, UINT, UINT), CWnd::FromHandle(reinterpret_cast<HWND>(w)), low, high);
    case FxSig_hv:
      return reinterpret_cast<LRESULT>(FX_CALL(HCURSOR(CCmdTarget::*)()));
    case FxSig_bD:
      return FX_CALL(BOOL(CCmdTarget::*)(CDC*), CDC::FromHandle(reinterpret_cast<HDC>(w)));
    case FxSig_hDWw:
      // The control colour messages are numbered in a row, so the subtraction gives the handler a
      // small control type: WM_CTLCOLORMSGBOX becomes 0, and WM_CTLCOLORSTATIC (0x138 - 0x132)
      // becomes 6. The brush goes back as the message result.
      return reinterpret_cast<LRESULT>(
          FX_CALL(HBRUSH(CCmdTarget::*)(CDC*, CWnd*, UINT), CDC::FromHandle(reinterpret_cast<HDC>(w)),
                  CWnd::FromHandle(reinterpret_cast<HWND>(l)), message - WM_CTLCOLORMSGBOX));
    case FxSig_viDI:
      FX_CALL(void(CCmdTarget::*)(int, LPDRAWITEMSTRUCT), static_cast<int>(w), reinterpret_cast<LPDRAWITEMSTRUCT>(l));
      // TRUE tells Windows that the owner-draw message was processed; the handler itself returns
      // nothing.
      return TRUE;
    case FxSig_viMI:
      FX_CALL(void(CCmdTarget::*)(int, LPMEASUREITEMSTRUCT), static_cast<int>(w),
              reinterpret_cast<LPMEASUREITEMSTRUCT>(l));
      return TRUE;
    case FxSig_vM:
      FX_CALL(void(CCmdTarget::*)(CMenu*), CMenu::FromHandle(reinterpret_cast<HMENU>(w)));
      return 0;
    case FxSig_vMwb:
      FX_CALL(void(CCmdTarget::*)(CMenu*, UINT, BOOL), CMenu::FromHandle(reinterpret_cast<HMENU>(w)), low, high);
      return 0;
    case FxSig_vwwW:
      // This signature splits wParam, not lParam, because lParam is taken up by the window handle.
      FX_CALL(void(CCmdTarget::*)(UINT, UINT, CWnd*), LOWORD(w), HIWORD(w),
              CWnd::FromHandle(reinterpret_cast<HWND>(l)));
      return 0;
    case FxSig_bb:
      return FX_CALL(BOOL(CCmdTarget::*)(BOOL), static_cast<BOOL>(w));
    case FxSig_vb:
      FX_CALL(void(CCmdTarget::*)(BOOL), static_cast<BOOL>(w));
      return 0;
    case FxSig_vbw:
      FX_CALL(void(CCmdTarget::*)(BOOL, UINT), static_cast<BOOL>(w), static_cast<UINT>(l));
      return 0;
    case FxSig_vMMI:
      FX_CALL(void(CCmdTarget::*)(MINMAXINFO*), reinterpret_cast<MINMAXINFO*>(l));
      return 0;
    case FxSig_vwWb:
      // The handler's order differs from the packing: low half of wParam, then the window from
      // lParam, then the high half of wParam as the flag.
      FX_CALL(void(CCmdTarget::*)(UINT, CWnd*, BOOL), LOWORD(w), CWnd::FromHandle(reinterpret_cast<HWND>(l)),
              HIWORD(w));
      return 0;
    case FxSig_vbWW: {
      // An MDI child hears of its own activation: lParam is the window activated, wParam the one left.
      HWND activated = reinterpret_cast<HWND>(l);
      // The cast needs target to be a CWnd, so this signature fits only window classes. The flag
      // is TRUE when the activated window is the target itself, and FALSE when the target is the
      // one being left.
      FX_CALL(void(CCmdTarget::*)(BOOL, CWnd*, CWnd*), activated == static_cast<CWnd*>(target)->m_hWnd,
              CWnd::FromHandle(activated), CWnd::FromHandle(reinterpret_cast<HWND>(w)));
      return 0;
    }
    case FxSig_bv:
      return FX_CALL(BOOL(CCmdTarget::*)());
    case FxSig_vh:
      FX_CALL(void(CCmdTarget::*)(HDROP), reinterpret_cast<HDROP>(w));
      return 0;
    // The table's end marker carries no handler, so nothing is called and the result is 0.
    case FxSig_end:
      break;
  }
  return 0;
#undef FX_CALL
}
