/*
 * Wraps GDI objects and device contexts in C++ objects that own their handles, with one map for
 * each kind linking a handle to its wrapper. Attach enters a handle in the map and Detach takes it
 * out, and the creating, deleting and selecting calls are built on these two. FromHandle finds or
 * makes the wrapper for a bare handle, and DeleteTemporaries discards the temporary ones. The
 * paint, client and window contexts detach before they give their handle back, so the base
 * destructor finds nothing to delete.
 */
#include "fx_gdi.h"

#include "fx_handle_map.h"
#include "fx_module.h"
#include "fx_wnd.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace {

FxHandleMap<CGdiObject, HGDIOBJ, &CGdiObject::m_hObject>& GdiMap() {
  static FxHandleMap<CGdiObject, HGDIOBJ, &CGdiObject::m_hObject> map;
  return map;
}

FxHandleMap<CDC, HDC, &CDC::m_hDC>& DcMap() {
  static FxHandleMap<CDC, HDC, &CDC::m_hDC> map;
  return map;
}

// A temporary wrapper has the class of its handle's kind, so that the typed FromHandle casts are right.
CGdiObject* MakeGdiWrapper(HGDIOBJ handle) {
  switch (GetObjectType(handle)) {
    case OBJ_FONT:
      return new CFont;
    case OBJ_PEN:
      return new CPen;
    case OBJ_BRUSH:
      return new CBrush;
    case OBJ_BITMAP:
      return new CBitmap;
    // Other kinds, such as regions and palettes, get the plain base class.
    default:
      return new CGdiObject;
  }
}

}  // namespace

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
  return GdiMap().FromHandle(handle, [handle] { return MakeGdiWrapper(handle); });
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
  // Tested before the old object is deleted, so a failed creation passed straight in returns FALSE
  // and leaves the present object in place.
  if (!handle) return FALSE;
  DeleteObject();
  GdiMap().Attach(this, handle);
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  // The flag describes the handle being given up, so it must not carry over to the next one.
  stock_ = false;
  return GdiMap().Detach(this);
}

BOOL CGdiObject::DeleteObject() {
  // Read first, because Detach clears it. A stock object is let go but not deleted, and the result
  // is then FALSE.
  bool stock = stock_;
  HGDIOBJ handle = Detach();
  return handle && !stock ? ::DeleteObject(handle) : FALSE;
}

BOOL CGdiObject::CreateStockObject(int index) {
  if (!Attach(::GetStockObject(index))) return FALSE;
  // Set after Attach, which clears the flag while it drops the old object.
  stock_ = true;
  return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const char* faceName) {
  return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                              outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  return Attach(::CreatePatternBrush(static_cast<HBITMAP>(bitmap->m_hObject)));
}

BOOL CBitmap::LoadBitmap(const char* name) { return Attach(::LoadBitmapA(AfxGetResourceHandle(), name)); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}

// Device contexts.

CDC::~CDC() { DeleteDC(); }

CDC* CDC::FromHandle(HDC dc) { return DcMap().FromHandle(dc); }

// A temporary wrapper obtained from FromHandle or SelectObject must not be used after this call.
void CDC::DeleteTemporaries() {
  DcMap().DeleteTemporaries();
  GdiMap().DeleteTemporaries();
}

BOOL CDC::Attach(HDC dc) {
  if (!dc) return FALSE;
  DcMap().Attach(this, dc);
  return TRUE;
}

HDC CDC::Detach() { return DcMap().Detach(this); }

BOOL CDC::DeleteDC() {
  HDC dc = Detach();
  return dc ? ::DeleteDC(dc) : FALSE;
}

// Without a source the new memory context is compatible with the screen.
BOOL CDC::CreateCompatibleDC(CDC* dc) { return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr)); }

BOOL CDC::CreateDC(const char* driver, const char* device, const char* output, const DEVMODEA* init) {
  return Attach(::CreateDCA(driver, device, output, init));
}

// Returns the font that was selected before, so the caller can select it again when done. The
// overloads below do the same for their kinds.
CFont* CDC::SelectObject(CFont* font) { return CFont::FromHandle(static_cast<HFONT>(Select(font->m_hObject))); }
CPen* CDC::SelectObject(CPen* pen) { return CPen::FromHandle(static_cast<HPEN>(Select(pen->m_hObject))); }
CBrush* CDC::SelectObject(CBrush* brush) { return CBrush::FromHandle(static_cast<HBRUSH>(Select(brush->m_hObject))); }
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return CBitmap::FromHandle(static_cast<HBITMAP>(Select(bitmap->m_hObject)));
}
CGdiObject* CDC::SelectStockObject(int index) { return CGdiObject::FromHandle(Select(::GetStockObject(index))); }

CSize CDC::GetTextExtent(const char* text, int count) const {
  // Starts at zero, so a failed measurement does not return stray values.
  SIZE size = {};
  ::GetTextExtentPoint32A(m_hDC, text, count, &size);
  return CSize(size);
}

CPoint CDC::MoveTo(int x, int y) {
  POINT previous = {};
  ::MoveToEx(m_hDC, x, y, &previous);
  return CPoint(previous);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd) { Attach(::BeginPaint(m_hWnd, &m_ps)); }
CPaintDC::~CPaintDC() {
  // A context from BeginPaint must end with EndPaint; left attached, it would go to DeleteDC in
  // the base destructor.
  Detach();
  ::EndPaint(m_hWnd, &m_ps);
}

// A null window gives the context of the whole screen.
CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::GetDC(m_hWnd)); }
// Detach hands over the handle and empties the wrapper in one step.
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

// Unlike the client context, this one also covers the title bar, menu and borders.
CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::GetWindowDC(m_hWnd)); }
CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
