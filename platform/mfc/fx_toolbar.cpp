/*
 * Shows a row of image buttons and sends the frame a command when one is clicked. A button's state
 * lives in the style bits of its buttons_ entry, and update handlers and mouse tracking both
 * change it through SetButtonStyle, which repaints only on a real change. GetItemRect alone
 * decides where a button lies, so painting, hit testing and invalidation agree. A click runs from
 * OnLButtonDown through OnMouseMove to OnLButtonUp, with tracking_ holding the pressed button's
 * index, or -1 between clicks.
 */
#include "fx_bars.h"
#include "fx_module.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {
const int kLeftMargin = 6;
const int kTopMargin = 3;
const int kSeparatorWidth = 8;

// A button's state as its update handler sets it.
class CToolCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    // Set on every call, even when the style stays as it was.
    m_bEnableChanged = TRUE;
    Change(TBBS_DISABLED, on ? 0 : TBBS_DISABLED);
  }
  void SetCheck(int check) override {
    // Both bits are in the mask, so going from indeterminate to checked clears the old one. Values
    // other than 1 and 2 clear both.
    Change(TBBS_CHECKED | TBBS_INDETERMINATE, check == 1 ? TBBS_CHECKED : check == 2 ? TBBS_INDETERMINATE : 0);
  }
  void SetText(const char*) override {}

 private:
  // m_pOther must be a CToolBar, as OnUpdateCmdUI sets it. Only the masked bits change, so an
  // update during a click leaves TBBS_PRESSED alone.
  void Change(UINT mask, UINT bits) {
    auto* bar = static_cast<CToolBar*>(m_pOther);
    UINT style = bar->GetButtonStyle(m_nIndex);
    bar->SetButtonStyle(m_nIndex, (style & ~mask) | bits);
  }
};
}  // namespace

CToolBar::~CToolBar() {
  // The toolbar owns the bitmap that LoadBitmap stored.
  if (bitmap_) ::DeleteObject(bitmap_);
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateBar(parent, style, id); }

void CToolBar::SetSizes(SIZE button, SIZE image) {
  buttonSize_ = button;
  imageSize_ = image;
  // Both the frame and the window may still be absent, so the sizes can be set before the bar is
  // created.
  if (frame_) frame_->RecalcLayout();
  if (m_hWnd) Invalidate();
}

namespace {

// A 24- or 32-bit image's button colours replaced by the system's; other depths stay as they are.
void MapButtonColours(HBITMAP bitmap) {
  DIBSECTION dib = {};
  // GetObject fills a whole DIBSECTION only for a bitmap made as one; other bitmaps give a smaller
  // size and no direct access to the pixels.
  if (::GetObjectA(bitmap, sizeof dib, &dib) != sizeof dib || !dib.dsBm.bmBits) return;
  int bytes = dib.dsBm.bmBitsPixel / 8;
  if (bytes != 3 && bytes != 4) return;
  const struct {
    COLORREF from;
    int to;
  } kMap[] = {{RGB(192, 192, 192), COLOR_BTNFACE},
              {RGB(128, 128, 128), COLOR_BTNSHADOW},
              {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT}};
  for (int y = 0; y < dib.dsBm.bmHeight; ++y) {
    // Rows are padded, so each starts at a multiple of bmWidthBytes: ten 24-bit pixels use 30
    // bytes of a 32-byte row.
    BYTE* pixel = static_cast<BYTE*>(dib.dsBm.bmBits) + static_cast<size_t>(y) * dib.dsBm.bmWidthBytes;
    for (int x = 0; x < dib.dsBm.bmWidth; ++x, pixel += bytes) {
      // The bytes lie in memory as blue, green, red, while RGB takes red first. A fourth byte, if
      // present, is left untouched.
      COLORREF colour = RGB(pixel[2], pixel[1], pixel[0]);
      for (const auto& map : kMap) {
        if (colour != map.from) continue;
        COLORREF system = ::GetSysColor(map.to);
        pixel[0] = GetBValue(system);
        pixel[1] = GetGValue(system);
        pixel[2] = GetRValue(system);
        break;
      }
    }
  }
}

}  // namespace

BOOL CToolBar::LoadBitmap(const char* name) {
  auto bitmap =
      static_cast<HBITMAP>(::LoadImageA(AfxGetResourceHandle(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bitmap) return FALSE;
  MapButtonColours(bitmap);
  // The old bitmap goes only after the new one has loaded, so a failed load leaves the bar as it
  // was.
  if (bitmap_) ::DeleteObject(bitmap_);
  bitmap_ = bitmap;
  if (m_hWnd) Invalidate();
  return TRUE;
}

// Images are numbered over the real buttons only: a button, a separator and a button get images 0,
// -1 and 1. The ids are copied, so the caller's array need not outlive the call.
BOOL CToolBar::SetButtons(const UINT* ids, int count) {
  buttons_.clear();
  int image = 0;
  for (int i = 0; i < count; ++i) {
    bool separator = ids[i] == ID_SEPARATOR;
    buttons_.push_back({ids[i], separator ? TBBS_SEPARATOR : TBBS_BUTTON, separator ? -1 : image});
    if (!separator) ++image;
  }
  if (m_hWnd) Invalidate();
  return TRUE;
}

int CToolBar::CommandToIndex(UINT id) const {
  for (int i = 0; i < GetCount(); ++i)
    if (buttons_[i].id == id) return i;
  return -1;
}

// Neighbouring buttons share one pixel column, so their borders do not double up. With buttons 24
// wide, the first spans 6 to 30 and the second 29 to 53. The index must be valid.
void CToolBar::GetItemRect(int index, LPRECT rect) const {
  int x = kLeftMargin;
  for (int i = 0; i < index; ++i) x += (buttons_[i].style & TBBS_SEPARATOR) ? kSeparatorWidth : buttonSize_.cx - 1;
  int width = (buttons_[index].style & TBBS_SEPARATOR) ? kSeparatorWidth : buttonSize_.cx;
  ::SetRect(rect, x, kTopMargin, x + width, kTopMargin + buttonSize_.cy);
}

void CToolBar::SetButtonStyle(int index, UINT style) {
  // Handlers set the same state again and again; returning here spares the repaint and its
  // flicker.
  if (buttons_[index].style == style) return;
  buttons_[index].style = style;
  CRect rect;
  GetItemRect(index, rect);
  InvalidateRect(rect, FALSE);
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
  id = buttons_[index].id;
  style = buttons_[index].style;
  image = buttons_[index].image;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
  buttons_[index] = {id, style, image};
  // The whole bar is repainted, because turning a button into a separator or back moves everything
  // to its right.
  Invalidate();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  CToolCmdUI state;
  state.m_pOther = this;
  state.m_nIndexMax = GetCount();
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    // A separator stands for no command, so no handler is asked about it.
    if (buttons_[state.m_nIndex].style & TBBS_SEPARATOR) continue;
    state.m_nID = buttons_[state.m_nIndex].id;
    state.DoUpdate(target, disableIfNoHandler);
  }
}

int CToolBar::HitTest(CPoint point) const {
  for (int i = 0; i < GetCount(); ++i) {
    CRect rect;
    GetItemRect(i, rect);
    // The lower index wins the shared column: with the widths above, x = 29 belongs to the first
    // button.
    if (!(buttons_[i].style & TBBS_SEPARATOR) && rect.PtInRect(point)) return i;
  }
  return -1;
}

void CToolBar::OnLButtonDown(UINT flags, CPoint point) {
  int index = HitTest(point);
  if (index < 0 || (buttons_[index].style & TBBS_DISABLED)) return;
  tracking_ = index;
  trackingIn_ = true;
  // Capture brings the later moves and the release here even when the mouse has left the bar.
  SetCapture();
  SetButtonStyle(index, buttons_[index].style | TBBS_PRESSED);
  // Paints the pressed look at once instead of when the queue next runs dry.
  UpdateWindow();
}

void CToolBar::OnMouseMove(UINT flags, CPoint point) {
  if (tracking_ < 0) return;
  // Only the button where the press began reacts; leaving it lifts it and returning presses it
  // again.
  trackingIn_ = HitTest(point) == tracking_;
  UINT style = buttons_[tracking_].style;
  SetButtonStyle(tracking_, trackingIn_ ? style | TBBS_PRESSED : style & ~TBBS_PRESSED);
}

// A click is a command to the frame, as a menu item's would be.
void CToolBar::OnLButtonUp(UINT flags, CPoint point) {
  if (tracking_ < 0) return;
  int index = tracking_;
  // Tracking ends before the command is sent, so a handler that runs its own message loop finds no
  // click in progress.
  tracking_ = -1;
  ::ReleaseCapture();
  Button& button = buttons_[index];
  SetButtonStyle(index, button.style & ~TBBS_PRESSED);
  // Releasing outside the button cancels the click.
  if (!trackingIn_) return;
  // A check button flips before the command goes out, so the handler already sees the new state.
  if (button.style & TBBS_CHECKBOX) SetButtonStyle(index, button.style ^ TBBS_CHECKED);
  if (CWnd* owner = GetParent()) owner->SendMessage(WM_COMMAND, button.id, 0);
}

void CToolBar::DrawButton(HDC dc, HDC images, const Button& button, const RECT& rect, bool pushed) const {
  CRect face(rect);
  ::FillRect(dc, face, ::GetSysColorBrush(COLOR_BTNFACE));
  ::DrawEdge(dc, face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  if (!images || button.image < 0) return;
  // Centres the image and moves it one pixel when pushed: a 16-pixel image in a 24-pixel button
  // starts at 4, or at 5 when pushed.
  int x = face.left + (face.Width() - imageSize_.cx) / 2 + (pushed ? 1 : 0);
  int y = face.top + (face.Height() - imageSize_.cy) / 2 + (pushed ? 1 : 0);
  // The images stand side by side in one strip; with 16-pixel images, number 3 begins at 48.
  int source = button.image * imageSize_.cx;
  if (!(button.style & TBBS_DISABLED)) {
    ::BitBlt(dc, x, y, imageSize_.cx, imageSize_.cy, images, source, 0, SRCCOPY);
    return;
  }
  // A disabled image is drawn embossed: its shape (every pixel that is not the button face) once in the
  // highlight colour one pixel down and right, then in the shadow colour.
  HDC mask = ::CreateCompatibleDC(dc);
  HBITMAP maskBitmap = ::CreateBitmap(imageSize_.cx, imageSize_.cy, 1, 1, nullptr);
  HGDIOBJ oldMask = ::SelectObject(mask, maskBitmap);
  // Copying colour to monochrome turns pixels of the source's background colour white and the rest
  // black. The first copy whitens the button face, and the second, combined by OR, adds the
  // highlight pixels, which leaves the shape in black.
  COLORREF oldImagesBack = ::SetBkColor(images, ::GetSysColor(COLOR_BTNFACE));
  ::BitBlt(mask, 0, 0, imageSize_.cx, imageSize_.cy, images, source, 0, SRCCOPY);
  ::SetBkColor(images, ::GetSysColor(COLOR_BTNHIGHLIGHT));
  ::BitBlt(mask, 0, 0, imageSize_.cx, imageSize_.cy, images, source, 0, SRCPAINT);
  ::SetBkColor(images, oldImagesBack);
  // A monochrome source takes its two colours from the target's text and background colours. Pure
  // black and white are needed for the raster operation to treat the mask as a plain choice
  // between brush and target.
  COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
  COLORREF oldBack = ::SetBkColor(dc, RGB(255, 255, 255));
  const DWORD kPatternWhereSourceIsBlack = 0x00B8074A;
  // System colour brushes belong to Windows, so they are selected but never deleted.
  HGDIOBJ oldBrush = ::SelectObject(dc, ::GetSysColorBrush(COLOR_BTNHIGHLIGHT));
  ::BitBlt(dc, x + 1, y + 1, imageSize_.cx, imageSize_.cy, mask, 0, 0, kPatternWhereSourceIsBlack);
  ::SelectObject(dc, ::GetSysColorBrush(COLOR_BTNSHADOW));
  ::BitBlt(dc, x, y, imageSize_.cx, imageSize_.cy, mask, 0, 0, kPatternWhereSourceIsBlack);
  ::SelectObject(dc, oldBrush);
  ::SetTextColor(dc, oldText);
  ::SetBkColor(dc, oldBack);
  ::SelectObject(mask, oldMask);
  ::DeleteObject(maskBitmap);
  ::DeleteDC(mask);
}

void CToolBar::OnPaint() {
  CPaintDC dc(this);
  // One memory DC serves all the buttons. Without a bitmap it stays null, and DrawButton paints
  // bare faces.
  HDC images = bitmap_ ? ::CreateCompatibleDC(dc.m_hDC) : nullptr;
  HGDIOBJ old = images ? ::SelectObject(images, bitmap_) : nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    if (buttons_[i].style & TBBS_SEPARATOR) continue;
    CRect rect;
    GetItemRect(i, rect);
    // A checked button is drawn sunken like a pressed one.
    DrawButton(dc.m_hDC, images, buttons_[i], rect, (buttons_[i].style & (TBBS_PRESSED | TBBS_CHECKED)) != 0);
  }
  if (images) {
    ::SelectObject(images, old);
    ::DeleteDC(images);
  }
}
