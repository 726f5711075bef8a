// GDI objects and device contexts. An object deletes the handle it created or attached when it is
// destroyed; FromHandle gives a temporary wrapper for a handle nobody wraps.
#pragma once
#include <windows.h>

#include "fx_geometry.h"
#include "fx_object.h"
#include "fx_string.h"

// Wraps GDI handles and device contexts in objects whose small members forward to Win32. The
// inline creation functions pass the new handle straight to Attach, so a failed creation reaches
// it as null. Drawing and state calls all work on the context in m_hDC, and the three window-bound
// variants at the end take their window at construction. A wrapper deletes its handle when it
// dies, so select the previous object back into the context before a pen, brush, font or bitmap
// goes out of scope.
class CWnd;

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)
 public:
  CGdiObject() = default;
  // Two wrappers with one handle would each delete it in their destructors.
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  ~CGdiObject() override { DeleteObject(); }

  static CGdiObject* FromHandle(HGDIOBJ handle);
  BOOL Attach(HGDIOBJ handle);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  BOOL CreateStockObject(int index);
  int GetObject(int size, void* buffer) const { return ::GetObjectA(m_hObject, size, buffer); }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }

  HGDIOBJ m_hObject = nullptr;

 private:
  bool stock_ = false;
};

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
 public:
  static CFont* FromHandle(HFONT font) { return static_cast<CFont*>(CGdiObject::FromHandle(font)); }
  // GDI matches the description to a real font at selection time, so success here does not prove
  // that the named face exists.
  BOOL CreateFontIndirect(const LOGFONTA* font) { return Attach(::CreateFontIndirectA(font)); }
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, const char* faceName);
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
 public:
  CPen() = default;
  // The result of CreatePen is dropped here; code that must detect a failure should
  // default-construct the pen and call CreatePen itself.
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  static CPen* FromHandle(HPEN pen) { return static_cast<CPen*>(CGdiObject::FromHandle(pen)); }
  // Width 0 gives a one-pixel pen in any mapping mode, and dashed or dotted styles turn solid at
  // widths above 1.
  BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
 public:
  CBrush() = default;
  // Explicit, because COLORREF is a plain integer type and would otherwise convert silently into a
  // brush.
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  static CBrush* FromHandle(HBRUSH brush) { return static_cast<CBrush*>(CGdiObject::FromHandle(brush)); }
  BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
  BOOL CreatePatternBrush(class CBitmap* bitmap);
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
 public:
  static CBitmap* FromHandle(HBITMAP bitmap) { return static_cast<CBitmap*>(CGdiObject::FromHandle(bitmap)); }
  // MAKEINTRESOURCEA packs the id into a pointer value, so the name overload may receive a pointer
  // that must not be read as text.
  BOOL LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCEA(id)); }
  BOOL LoadBitmap(const char* name);  // from the running module's resources
  BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
  // Returns the number of bytes stored, so 0 means failure.
  int GetBitmap(BITMAP* info) const { return GetObject(sizeof *info, info); }
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)
 public:
  CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  ~CDC() override;  // deletes a DC it created or attached

  static CDC* FromHandle(HDC dc);
  static void DeleteTemporaries();
  BOOL Attach(HDC dc);
  HDC Detach();
  BOOL DeleteDC();
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL CreateDC(const char* driver, const char* device, const char* output, const DEVMODEA* init);
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }

  // The argument's type picks the overload, so the result has the same type and can be passed back
  // to the same call.
  CFont* SelectObject(CFont* font);
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  // GDI takes a bitmap into memory contexts only, and into one of them at a time.
  CBitmap* SelectObject(CBitmap* bitmap);
  // Returns the base type because the index, not the call, decides whether a pen, brush or font is
  // selected.
  CGdiObject* SelectStockObject(int index);
  int SaveDC() { return ::SaveDC(m_hDC); }
  // Drops the restored level and those above it: after saves that returned 1 and 2, RestoreDC(1)
  // discards both. A negative value counts back from the latest, so -1 undoes the last save.
  BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  int SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
  BOOL GetTextMetrics(TEXTMETRICA* metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }
  CSize GetTextExtent(const char* text, int count) const;
  int GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }
  // Converts in place by the context's current mapping, so set the mapping mode first.
  void DPtoLP(LPPOINT points, int count = 1) const { ::DPtoLP(m_hDC, points, count); }
  void LPtoDP(LPPOINT points, int count = 1) const { ::LPtoDP(m_hDC, points, count); }

  BOOL TextOut(int x, int y, const char* text, int count) { return ::TextOutA(m_hDC, x, y, text, count); }
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
  // A null widths uses the font's own spacing; otherwise it must hold an advance for each of the
  // count characters.
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const char* text, UINT count, const int* widths) {
    return ::ExtTextOutA(m_hDC, x, y, options, rect, text, count, widths);
  }
  // A count of -1 means null-terminated text. With DT_CALCRECT nothing is drawn and rect is
  // resized to fit, so rect can be an output too.
  int DrawText(const char* text, int count, LPRECT rect, UINT format) {
    return ::DrawTextA(m_hDC, text, count, rect, format);
  }
  CPoint MoveTo(int x, int y);
  // The end point is not drawn: from (0,0), LineTo(5,0) sets pixels 0 to 4 at one unit per pixel,
  // and the next line starts at 5.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  void FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject)); }
  void FrameRect(LPCRECT rect, CBrush* brush) { ::FrameRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject)); }
  void InvertRect(LPCRECT rect) { ::InvertRect(m_hDC, rect); }
  // Drawn by XOR, so a second call with the same rectangle removes it.
  void DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }
  BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop) { return ::PatBlt(m_hDC, x, y, width, height, rop); }
  // A null source suits raster operations that read no source, such as PATCOPY or BLACKNESS.
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sx, sy, rop);
  }

  // A print job runs StartDoc, then StartPage and EndPage for each page, then EndDoc, or AbortDoc
  // to drop it. Zero or less from StartDoc means that no job began.
  int StartDoc(const DOCINFOA* info) { return ::StartDocA(m_hDC, info); }
  int EndDoc() { return ::EndDoc(m_hDC); }
  int AbortDoc() { return ::AbortDoc(m_hDC); }
  int StartPage() { return ::StartPage(m_hDC); }
  int EndPage() { return ::EndPage(m_hDC); }

  HDC m_hDC = nullptr;

 private:
  // GDI hands back the object of the same kind selected before, which the caller needs to restore
  // the context.
  HGDIOBJ Select(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
};

class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps;

 protected:
  HWND m_hWnd;
};

class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};

class CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)
 public:
  explicit CWindowDC(CWnd* wnd);
  ~CWindowDC() override;

 protected:
  HWND m_hWnd;
};
