/*
 * Records pages through the view's printing calls and replays them, scaled, in a window. Open
 * creates the window, begins the run and goes to a page; GoToPage has GetPageMetafile record it on
 * first use, and OnPaint plays the stored metafile. The view, the page probes and the recording
 * share one CPrintInfo, so its current page and drawing rectangle are set again before they are
 * relied on. The view and the preview point at each other, and OnDestroy ends the run and breaks
 * the view's link.
 */
#include "fx_preview.h"

#include "fx_frame.h"
#include "fx_ids.h"
#include "fx_texts.h"
#include "fx_view.h"

BEGIN_MESSAGE_MAP(FxPrintPreview, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnClosePreview)
END_MESSAGE_MAP()

namespace {
const int kBand = 30;  // the button band along the top
const int kButtonWidth = 90;
const int kMaxPageHeight = 2200;
}  // namespace

FxPrintPreview::FxPrintPreview(CView* view, std::unique_ptr<CPrintInfo> info) : view_(view), info_(std::move(info)) {}

FxPrintPreview::~FxPrintPreview() {
  // The comparison keeps a preview that never became the view's current one, for instance because
  // its window failed to open, from clearing another's link.
  if (view_ && view_->preview_ == this) view_->preview_ = nullptr;
}

BOOL FxPrintPreview::Open() {
  // Climbs out of child frames, so that the owner is a top-level window and the preview covers all
  // of it.
  CWnd* owner = view_->GetParentFrame();
  while (owner && (owner->GetStyle() & WS_CHILD)) owner = owner->GetParent();
  CRect rect;
  (owner ? owner : view_)->GetWindowRect(rect);
  const char* className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                                              reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
  if (!CreateEx(0, className, FxText(FxTextId::printPreview), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect.left,
                rect.top, rect.Width(), rect.Height(), owner ? owner->m_hWnd : nullptr, nullptr))
    return FALSE;
  view_->preview_ = this;
  const struct {
    CButton* button;
    UINT id;
    FxTextId text;
  } buttons[] = {{&next_, AFX_ID_PREVIEW_NEXT, FxTextId::previewNext},
                 {&previous_, AFX_ID_PREVIEW_PREV, FxTextId::previewPrevious},
                 {&close_, AFX_ID_PREVIEW_CLOSE, FxTextId::previewClose}};
  // With a width of 90 and a gap of 4 the buttons start at 4, 98 and 192, and each is 22 pixels
  // high inside the band.
  int x = 4;
  for (const auto& button : buttons) {
    button.button->Create(FxText(button.text), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                          CRect(x, 4, x + kButtonWidth, kBand - 4), this, button.id);
    x += kButtonWidth + 4;
  }
  info_->m_rectDraw = info_->m_pTarget->PageRect();
  view_->OnBeginPrinting(&info_->m_pTarget->AttributeDC(), info_.get());
  // From here on OnDestroy owes the view an OnEndPrinting; the flag pairs the two calls and stays
  // false when the window could not be created.
  begun_ = true;
  info_->m_pTarget->StartDoc("");
  // Taken after OnBeginPrinting, so the view can choose the page there. If neither that page nor
  // page 1 can be recorded, page_ stays 0 and OnPaint draws nothing.
  UINT first = info_->m_nCurPage;
  if (!GoToPage(first)) GoToPage(1);
  ShowWindow(SW_SHOW);
  return TRUE;
}

void FxPrintPreview::OnDestroy() {
  if (begun_ && view_) view_->OnEndPrinting(&info_->m_pTarget->AttributeDC(), info_.get());
  begun_ = false;
  if (view_ && view_->preview_ == this) view_->preview_ = nullptr;
  Default();
}

// Asks the view by way of OnPrepareDC, which clears m_bContinuePrinting past the last page. This
// moves m_nCurPage to the probed page, so a caller that only wants the answer must put it back, as
// UpdateButtons does. Page 0 is refused before the view is asked.
BOOL FxPrintPreview::PageExists(UINT page) {
  if (page == 0 || page > info_->GetMaxPage()) return FALSE;
  info_->m_nCurPage = page;
  info_->m_bContinuePrinting = TRUE;
  info_->m_rectDraw = info_->m_pTarget->PageRect();
  view_->OnPrepareDC(&info_->m_pTarget->AttributeDC(), info_.get());
  return info_->m_bContinuePrinting;
}

// Only recorded pages enter the map, so a page that failed is tried again on the next call. The
// info's target must be an FxMetafilePrinter, because the cast is not checked.
HENHMETAFILE FxPrintPreview::GetPageMetafile(UINT page) {
  auto known = pages_.find(page);
  if (known != pages_.end()) return known->second;
  if (!PageExists(page)) return nullptr;
  auto* printer = static_cast<FxMetafilePrinter*>(info_->m_pTarget.get());
  CDC* dc = printer->StartPage();
  if (!dc) return nullptr;
  // Set again because OnPrepareDC was given the same info and may have changed the rectangle.
  info_->m_rectDraw = printer->PageRect();
  view_->OnPrint(dc, info_.get());
  if (!printer->EndPage()) return nullptr;
  // The printer numbers pages in the order they were recorded, not by page number: when the
  // preview opens at page 3, that page is the printer's page 0. Hence the map.
  return pages_[page] = printer->GetPage(printer->GetPageCount() - 1);
}

BOOL FxPrintPreview::GoToPage(UINT page) {
  if (!GetPageMetafile(page)) return FALSE;
  page_ = page;
  info_->m_nCurPage = page;
  CString caption;
  caption.Format(FxText(FxTextId::previewPage), page);
  SetWindowText(CString(FxText(FxTextId::printPreview)) + " - " + caption);
  UpdateButtons();
  Invalidate();
  return TRUE;
}

void FxPrintPreview::UpdateButtons() {
  next_.EnableWindow(PageExists(page_ + 1));
  previous_.EnableWindow(page_ > 1);
  // Undoes the move that PageExists made while looking for a next page.
  info_->m_nCurPage = page_;
}

void FxPrintPreview::OnSize(UINT type, int cx, int cy) {
  Default();
  Invalidate();
}

// The page, as large as the window allows below the buttons, keeping its proportions. It is drawn at full
// size (at most kMaxPageHeight pixels high) and then shrunk, so that fonts that cannot be scaled (raster
// fonts) keep their places instead of running into each other.
void FxPrintPreview::OnPaint() {
  // Constructed before the early returns, so that the window's update region is validated even
  // when nothing is drawn; otherwise WM_PAINT would keep coming.
  CPaintDC dc(this);
  HENHMETAFILE page = page_ ? GetPageMetafile(page_) : nullptr;
  if (!page) return;
  CRect client;
  GetClientRect(client);
  client.top += kBand;
  client.DeflateRect(8, 8);
  CRect paper = info_->m_pTarget->PageRect();
  if (client.Width() <= 0 || client.Height() <= 0 || paper.Width() <= 0 || paper.Height() <= 0) return;
  // Fits the width first, then the height if that is too tall. Paper of 850 by 1100 in an 800 by
  // 600 area would be 1035 high, so the height becomes 600 and the width 464, with 168 pixels free
  // on the left.
  int width = client.Width(), height = ::MulDiv(width, paper.Height(), paper.Width());
  if (height > client.Height()) {
    height = client.Height();
    width = ::MulDiv(height, paper.Width(), paper.Height());
  }
  CRect sheet(client.left + (client.Width() - width) / 2, client.top, 0, 0);
  sheet.right = sheet.left + width;
  sheet.bottom = sheet.top + height;

  CSize full = paper.Size();
  // A page of 5100 by 6600 is drawn at 1700 by 2200, which bounds the bitmap's memory and keeps
  // the proportions.
  if (full.cy > kMaxPageHeight) full = CSize(::MulDiv(full.cx, kMaxPageHeight, full.cy), kMaxPageHeight);
  HDC memory = ::CreateCompatibleDC(dc.m_hDC);
  HBITMAP bitmap = ::CreateCompatibleBitmap(dc.m_hDC, full.cx, full.cy);
  if (!memory || !bitmap) {
    if (bitmap) ::DeleteObject(bitmap);
    if (memory) ::DeleteDC(memory);
    return;
  }
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  // The metafile holds only what the view drew, so the paper's white has to be laid down first.
  RECT whole = {0, 0, full.cx, full.cy};
  ::FillRect(memory, &whole, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::PlayEnhMetaFile(memory, page, &whole);
  ::SetStretchBltMode(dc.m_hDC, HALFTONE);
  ::SetBrushOrgEx(dc.m_hDC, 0, 0, nullptr);
  ::StretchBlt(dc.m_hDC, sheet.left, sheet.top, width, height, memory, 0, 0, full.cx, full.cy, SRCCOPY);
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
}
