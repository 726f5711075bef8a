// Message maps: a class's table of the messages and commands it handles, chained to its base's table.
//
//   class CMyWnd : public CFrameWnd { ... DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CMyWnd, CFrameWnd)
//     ON_WM_CREATE()
//     ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
//   END_MESSAGE_MAP()
#pragma once
#include <windows.h>

// Builds for each class a static table that ties messages and commands to member functions, linked
// to the table of its base. Each ON_ macro expands to one row: the handler is checked against an
// expected signature, then stored under one common pointer type beside a code that records the
// real one. A search reads rows up to the terminator and goes on through the base link, so a
// derived class's row is met before its base's. WM_COMMAND rows are told apart by notification
// code and id range, the others by message.
class CCmdTarget;
// A storage type only: a handler must be cast back to its real signature before it is called.
typedef void (CCmdTarget::*FxPMsg)();

// How a handler takes its arguments; the dispatcher unpacks wParam and lParam by it.
enum FxSig {
  // Marks the row that ends a table, as no row count is stored.
  FxSig_end,
  // Shared by plain commands, control notifications and messages such as WM_CLOSE whose handlers
  // take and return nothing.
  FxSig_vv,
  FxSig_vw,
  FxSig_cmdui,
  // The handler gets wParam and lParam as they are and supplies the message's result itself.
  FxSig_lwl,
  FxSig_is,
  FxSig_vwii,
  FxSig_vii,
  // Apart from FxSig_vw because a timer id is pointer-sized and would lose its upper half as a
  // UINT on 64-bit Windows.
  FxSig_vt,
  FxSig_vW,
  FxSig_vwww,
  FxSig_vwp,
  FxSig_vwl,
  FxSig_iWww,
  FxSig_hv,
  FxSig_bD,
  FxSig_hDWw,
  FxSig_viDI,
  FxSig_viMI,
  FxSig_vMwb,
  FxSig_vwwW,
  FxSig_bb,
  FxSig_vb,
  FxSig_vbw,
  FxSig_vMMI,
  FxSig_vwWb,
  FxSig_vbWW,
  FxSig_bv,
  FxSig_vh,
  FxSig_bWww,
  FxSig_vM
};

struct FxMsgMapEntry {
  UINT message;  // WM_COMMAND entries: code is the notification (0 for commands), id to lastId the ids
  UINT code;
  UINT id;
  // Inclusive; rows for a single id repeat that id here, and rows for window messages leave both
  // at 0.
  UINT lastId;
  // Must name the signature pfn really has, since nothing else records it after the cast.
  FxSig sig;
  FxPMsg pfn;
};

struct FxMsgMap {
  // A function rather than a pointer to a map, because each map is a static local inside its
  // class's GetThisMessageMap.
  const FxMsgMap* (*base)();
  const FxMsgMapEntry* entries;
};

// The code of an update-UI query through OnCmdMsg; ordinary commands have code 0.
const int CN_COMMAND = 0;
// Stored in the unsigned code field as 0xFFFFFFFF, which no control can send, since notification
// codes have 16 bits.
const int CN_UPDATE_COMMAND_UI = -1;

// The framework's private messages.
const UINT WM_IDLEUPDATECMDUI = 0x0363;  // wParam: disable items without a handler
const UINT WM_INITIALUPDATE = 0x0364;    // sent to a view once its frame and document are ready
const UINT FX_WM_CTLCOLOR = 0x0019;      // the map entry that receives every WM_CTLCOLOR* message

// Leaves the class in its protected section, so members declared after it need their own access
// label. The virtual function finds the map of the object's real class, while the static one gives
// the base link a fixed class.
#define DECLARE_MESSAGE_MAP()                 \
 protected:                                   \
  static const FxMsgMap* GetThisMessageMap(); \
  const FxMsgMap* GetMessageMap() const override;

// Opens a function and an array that END_MESSAGE_MAP closes, so nothing but rows may stand between
// the two. The typedefs let the row macros say ThisClass without being given the class name.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                    \
  const FxMsgMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const FxMsgMap* theClass::GetThisMessageMap() {                                 \
    typedef theClass ThisClass;                                                   \
    typedef baseClass TheBaseClass;                                               \
    static const FxMsgMapEntry entries[] = {
// Adds the terminator row, links to the base's function and returns the static map. The sizeof
// uses ThisClass even when the map has no rows, which avoids an unused typedef warning.
#define END_MESSAGE_MAP()                                                      \
  { 0, 0, 0, 0, FxSig_end, nullptr }                                           \
  }                                                                            \
  ;                                                                            \
  static const FxMsgMap map = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
  static_cast<void>(sizeof(ThisClass));                                        \
  return &map;                                                                 \
  }

// Stores a handler of any signature; the dispatcher casts it back to the signature its entry names.
template <typename Handler>
inline FxPMsg FxStoreHandler(Handler handler) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
  // Converting one member pointer type to another is well defined as long as it is converted back
  // before the call.
  return reinterpret_cast<FxPMsg>(handler);
#pragma GCC diagnostic pop
}

// One entry; the static_cast checks the handler's signature against the one the dispatcher uses.
#define FX_ENTRY(message, code, id, lastId, sig, type, handler) \
  {message, static_cast<UINT>(code), id, lastId, sig, FxStoreHandler(static_cast<type>(handler))},

// Equal first and last ids make a range of one. The class must derive from CCmdTarget, or the cast
// of its handler does not compile.
#define ON_COMMAND(id, fn) FX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, FxSig_vv, void (CCmdTarget::*)(), &ThisClass::fn)
// The handler receives the id, so one function can serve several commands, as OnWindowCommand does
// for the MDI frame.
#define ON_COMMAND_RANGE(id, lastId, fn) \
  FX_ENTRY(WM_COMMAND, CN_COMMAND, id, lastId, FxSig_vw, void (CCmdTarget::*)(UINT), &ThisClass::fn)
// May share its id with an ON_COMMAND row, as the code keeps the two apart.
#define ON_UPDATE_COMMAND_UI(id, fn) \
  FX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, FxSig_cmdui, void (CCmdTarget::*)(CCmdUI*), &ThisClass::fn)
#define ON_UPDATE_COMMAND_UI_RANGE(id, lastId, fn) \
  FX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, lastId, FxSig_cmdui, void (CCmdTarget::*)(CCmdUI*), &ThisClass::fn)
#define ON_CONTROL(code, id, fn) FX_ENTRY(WM_COMMAND, code, id, id, FxSig_vv, void (CCmdTarget::*)(), &ThisClass::fn)
// Suits messages without a macro of their own, such as the private ones above.
#define ON_MESSAGE(message, fn) \
  FX_ENTRY(message, 0, 0, 0, FxSig_lwl, LRESULT (CCmdTarget::*)(WPARAM, LPARAM), &ThisClass::fn)

// BN_CLICKED is 0, the same as CN_COMMAND, so this row equals an ON_COMMAND row and a button and a
// menu item with one id reach the same handler.
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
// Comes before the edit control redraws the new text, EN_CHANGE after it.
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
// A list box sends its notifications only if it has the LBS_NOTIFY style.
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_LBN_SETFOCUS(id, fn) ON_CONTROL(LBN_SETFOCUS, id, fn)
#define ON_LBN_KILLFOCUS(id, fn) ON_CONTROL(LBN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)

// The row macros built on this fix the handler's name, so the class must have or inherit a method
// of exactly that name, such as OnSize for ON_WM_SIZE.
#define FX_WM(message, sig, type, fn) FX_ENTRY(message, 0, 0, 0, sig, type, &ThisClass::fn)
// A result of -1 from the handler makes window creation fail.
#define ON_WM_CREATE() FX_WM(WM_CREATE, FxSig_is, int (CCmdTarget::*)(LPCREATESTRUCTA), OnCreate)
#define ON_WM_DESTROY() FX_WM(WM_DESTROY, FxSig_vv, void (CCmdTarget::*)(), OnDestroy)
#define ON_WM_NCDESTROY() FX_WM(WM_NCDESTROY, FxSig_vv, void (CCmdTarget::*)(), OnNcDestroy)
#define ON_WM_CLOSE() FX_WM(WM_CLOSE, FxSig_vv, void (CCmdTarget::*)(), OnClose)
#define ON_WM_PAINT() FX_WM(WM_PAINT, FxSig_vv, void (CCmdTarget::*)(), OnPaint)
#define ON_WM_NCPAINT() FX_WM(WM_NCPAINT, FxSig_vv, void (CCmdTarget::*)(), OnNcPaint)
#define ON_WM_SYSCOLORCHANGE() FX_WM(WM_SYSCOLORCHANGE, FxSig_vv, void (CCmdTarget::*)(), OnSysColorChange)
#define ON_WM_SIZE() FX_WM(WM_SIZE, FxSig_vwii, void (CCmdTarget::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() FX_WM(WM_MOVE, FxSig_vii, void (CCmdTarget::*)(int, int), OnMove)
#define ON_WM_TIMER() FX_WM(WM_TIMER, FxSig_vt, void (CCmdTarget::*)(UINT_PTR), OnTimer)
#define ON_WM_SETFOCUS() FX_WM(WM_SETFOCUS, FxSig_vW, void (CCmdTarget::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() FX_WM(WM_KILLFOCUS, FxSig_vW, void (CCmdTarget::*)(CWnd*), OnKillFocus)
// Windows puts the key in wParam and the repeat count and flags in lParam, which makes three
// values for the handler.
#define FX_KEY(message, fn) FX_WM(message, FxSig_vwww, void (CCmdTarget::*)(UINT, UINT, UINT), fn)
#define ON_WM_CHAR() FX_KEY(WM_CHAR, OnChar)
#define ON_WM_KEYDOWN() FX_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() FX_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_SYSKEYDOWN() FX_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
// CPoint is looked up where the map is written, so that source file must include its definition.
#define FX_MOUSE(message, fn) FX_WM(message, FxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), fn)
#define ON_WM_LBUTTONDOWN() FX_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() FX_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() FX_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() FX_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() FX_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() FX_MOUSE(WM_MOUSEMOVE, OnMouseMove)
// The system uses the low four bits of the command itself, so compare after masking with 0xFFF0:
// dragging the caption sends 0xF012 for SC_MOVE, 0xF010.
#define ON_WM_SYSCOMMAND() FX_WM(WM_SYSCOMMAND, FxSig_vwl, void (CCmdTarget::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_MOUSEACTIVATE() \
  FX_WM(WM_MOUSEACTIVATE, FxSig_iWww, int (CCmdTarget::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_SETCURSOR() FX_WM(WM_SETCURSOR, FxSig_bWww, BOOL (CCmdTarget::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_QUERYDRAGICON() FX_WM(WM_QUERYDRAGICON, FxSig_hv, HCURSOR (CCmdTarget::*)(), OnQueryDragIcon)
#define ON_WM_ERASEBKGND() FX_WM(WM_ERASEBKGND, FxSig_bD, BOOL (CCmdTarget::*)(CDC*), OnEraseBkgnd)
// The control paints with the returned brush after the handler has ended, so the brush must
// outlive the call.
#define ON_WM_CTLCOLOR() FX_WM(FX_WM_CTLCOLOR, FxSig_hDWw, HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_DRAWITEM() FX_WM(WM_DRAWITEM, FxSig_viDI, void (CCmdTarget::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() \
  FX_WM(WM_MEASUREITEM, FxSig_viMI, void (CCmdTarget::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_INITMENU() FX_WM(WM_INITMENU, FxSig_vM, void (CCmdTarget::*)(CMenu*), OnInitMenu)
#define ON_WM_INITMENUPOPUP() \
  FX_WM(WM_INITMENUPOPUP, FxSig_vMwb, void (CCmdTarget::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
// The message carries 16 bits of thumb position; longer ranges need GetScrollInfo.
#define ON_WM_VSCROLL() FX_WM(WM_VSCROLL, FxSig_vwwW, void (CCmdTarget::*)(UINT, UINT, CWnd*), OnVScroll)
#define ON_WM_HSCROLL() FX_WM(WM_HSCROLL, FxSig_vwwW, void (CCmdTarget::*)(UINT, UINT, CWnd*), OnHScroll)
#define ON_WM_NCACTIVATE() FX_WM(WM_NCACTIVATE, FxSig_bb, BOOL (CCmdTarget::*)(BOOL), OnNcActivate)
#define ON_WM_ENABLE() FX_WM(WM_ENABLE, FxSig_vb, void (CCmdTarget::*)(BOOL), OnEnable)
#define ON_WM_ENDSESSION() FX_WM(WM_ENDSESSION, FxSig_vb, void (CCmdTarget::*)(BOOL), OnEndSession)
// Returning FALSE asks Windows not to end the session.
#define ON_WM_QUERYENDSESSION() FX_WM(WM_QUERYENDSESSION, FxSig_bv, BOOL (CCmdTarget::*)(), OnQueryEndSession)
#define ON_WM_SHOWWINDOW() FX_WM(WM_SHOWWINDOW, FxSig_vbw, void (CCmdTarget::*)(BOOL, UINT), OnShowWindow)
// The handler edits the structure in place. The message can arrive before WM_CREATE, so the
// handler must not count on what OnCreate sets up.
#define ON_WM_GETMINMAXINFO() FX_WM(WM_GETMINMAXINFO, FxSig_vMMI, void (CCmdTarget::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_ACTIVATE() FX_WM(WM_ACTIVATE, FxSig_vwWb, void (CCmdTarget::*)(UINT, CWnd*, BOOL), OnActivate)
// Both the child that loses activation and the one that gains it get this message; the BOOL tells
// the handler which side it is on.
#define ON_WM_MDIACTIVATE() FX_WM(WM_MDIACTIVATE, FxSig_vbWW, void (CCmdTarget::*)(BOOL, CWnd*, CWnd*), OnMDIActivate)
// Reaches windows that accept files, by DragAcceptFiles or WS_EX_ACCEPTFILES.
#define ON_WM_DROPFILES() FX_WM(WM_DROPFILES, FxSig_vh, void (CCmdTarget::*)(HDROP), OnDropFiles)
