/*
 * Lays out, paints and updates a row of text panes. SetIndicators builds the panes and measures
 * their widths; GetItemRect works out positions from those widths whenever they are needed, both
 * for painting and for invalidating a single pane. OnUpdateCmdUI offers each pane but the
 * separators to the command handlers, whose answers come back through CStatusCmdUI into
 * SetPaneInfo or SetPaneText. SetPaneText checks its index, while GetItemRect, GetPaneInfo and
 * SetPaneInfo need a valid one from the caller.
 */
#include "fx_bars.h"
#include "fx_texts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
const int kMargin = 2;
const int kGap = 4;
const int kTextPadding = 6;

// A pane's state as its update handler sets it: disabled hides the indicator, text replaces it.
class CStatusCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    m_bEnableChanged = TRUE;
    auto* bar = static_cast<CStatusBar*>(m_pOther);
    UINT id, style;
    int width;
    bar->GetPaneInfo(m_nIndex, id, style, width);
    UINT changed = on ? style & ~SBPS_DISABLED : style | SBPS_DISABLED;
    // SetPaneInfo invalidates the whole bar, so an unchanged state is skipped; otherwise repeated
    // updates would keep repainting it.
    if (changed != style) bar->SetPaneInfo(m_nIndex, id, changed, width);
  }
  void SetCheck(int) override {}
  void SetText(const char* text) override { static_cast<CStatusBar*>(m_pOther)->SetPaneText(m_nIndex, text); }
};

// A string in the resources wins over the built-in text. An ID with neither gives an empty string,
// which makes SetIndicators fail.
CString IndicatorText(UINT id) {
  CString text;
  if (text.LoadString(id)) return text;
  switch (id) {
    case ID_INDICATOR_CAPS:
      return FxText(FxTextId::indicatorCaps);
    case ID_INDICATOR_NUM:
      return FxText(FxTextId::indicatorNum);
    case ID_INDICATOR_SCRL:
      return FxText(FxTextId::indicatorScroll);
    default:
      return text;
  }
}
}  // namespace

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateBar(parent, style, id); }

HFONT CStatusBar::Font() const { return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)); }

// Replaces all panes. The first separator becomes the stretching pane; later ones have width 0 and
// take up only the padding of 6 pixels. An indicator without text ends the build with FALSE and
// leaves the panes before it in place.
BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  panes_.clear();
  // Works before the window exists too, since a null window gives the screen's DC. The font must
  // be the one OnPaint uses, or the measured widths would not fit the drawn text.
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, Font());
  bool haveStretch = false;
  for (int i = 0; i < count; ++i) {
    Pane pane = {ids[i], SBPS_NORMAL, 0, CString()};
    if (ids[i] == ID_SEPARATOR) {
      if (!haveStretch) pane.style = SBPS_STRETCH | SBPS_NOBORDERS;
      haveStretch = true;
    } else {
      pane.text = IndicatorText(ids[i]);
      if (pane.text.IsEmpty()) {
        ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
        return FALSE;
      }
      SIZE size = {};
      ::GetTextExtentPoint32A(dc, pane.text, pane.text.GetLength(), &size);
      pane.width = size.cx;
    }
    panes_.push_back(pane);
  }
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  if (m_hWnd) Invalidate();
  return TRUE;
}

// Gives the first match, so for ID_SEPARATOR it finds the leftmost separator.
int CStatusBar::CommandToIndex(UINT id) const {
  for (int i = 0; i < GetCount(); ++i)
    if (panes_[i].id == id) return i;
  return -1;
}

int CStatusBar::CalcFixedHeight() const {
  TEXTMETRICA metrics = {};
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, Font());
  ::GetTextMetricsA(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  // A font 13 pixels high gives 13 + 8 + 2 = 23.
  return metrics.tmHeight + 4 * kMargin + 2;
}

// Panes run left to right; the stretching pane takes what the fixed ones leave of the width.
void CStatusBar::GetItemRect(int index, LPRECT rect) const {
  CRect client;
  GetClientRect(client);
  int fixed = 0;
  for (const Pane& pane : panes_)
    if (!(pane.style & SBPS_STRETCH)) fixed += pane.width + kTextPadding;
  // In a bar 400 wide with a stretching pane and two of text width 30 and 24, the fixed part is 36
  // + 30 = 66 and the stretch 400 - 4 - 66 - 8 = 322. The panes then span 2 to 324, 328 to 364 and
  // 368 to 398. In a bar too narrow the stretch is 0 and the fixed panes run on past the right
  // edge. Two stretching panes would each get the full remainder.
  int stretch = std::max(0, client.Width() - 2 * kMargin - fixed - kGap * (GetCount() - 1));
  int x = kMargin;
  for (int i = 0; i <= index; ++i) {
    int width = (panes_[i].style & SBPS_STRETCH) ? stretch : panes_[i].width + kTextPadding;
    if (i == index) ::SetRect(rect, x, client.top + kMargin + 1, x + width, client.bottom - kMargin);
    x += width + kGap;
  }
}

BOOL CStatusBar::SetPaneText(int index, const char* text, BOOL update) {
  if (index < 0 || index >= GetCount()) return FALSE;
  // Null counts as empty text, and equal text succeeds without a repaint.
  if (panes_[index].text == (text ? text : "")) return TRUE;
  panes_[index].text = text;
  CRect rect;
  // The width does not follow the text, so no other pane moves and repainting this one is enough;
  // longer text is cut with an ellipsis.
  GetItemRect(index, rect);
  InvalidateRect(rect, TRUE);
  if (update) UpdateWindow();
  return TRUE;
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
  id = panes_[index].id;
  style = panes_[index].style;
  width = panes_[index].width;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
  panes_[index].id = id;
  panes_[index].style = style;
  panes_[index].width = width;
  // A new width or style can shift the other panes, so the whole bar is repainted.
  Invalidate();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  CStatusCmdUI state;
  state.m_pOther = this;
  state.m_nIndexMax = GetCount();
  // The index lives in the state object because Enable and SetText use it to find their pane.
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    state.m_nID = panes_[state.m_nIndex].id;
    if (state.m_nID != ID_SEPARATOR) state.DoUpdate(target, FALSE);
  }
}

void CStatusBar::OnSize(UINT type, int cx, int cy) {
  Default();
  // The stretching pane changes with the bar's width and moves those to its right, so the newly
  // exposed strip alone would not do.
  Invalidate();
}

void CStatusBar::OnPaint() {
  CPaintDC dc(this);
  HGDIOBJ old = ::SelectObject(dc.m_hDC, Font());
  ::SetBkMode(dc.m_hDC, TRANSPARENT);
  ::SetTextColor(dc.m_hDC, ::GetSysColor(COLOR_BTNTEXT));
  for (int i = 0; i < GetCount(); ++i) {
    CRect rect;
    GetItemRect(i, rect);
    if (!(panes_[i].style & SBPS_NOBORDERS)) ::DrawEdge(dc.m_hDC, rect, BDR_SUNKENOUTER, BF_RECT);
    // Comes after the border, so a disabled pane keeps its frame and its place and loses only its
    // text.
    if (panes_[i].style & SBPS_DISABLED) continue;
    // Takes 3 pixels off each side, which leaves exactly the measured text width in a fixed pane.
    rect.DeflateRect(kTextPadding / 2, 0);
    ::DrawTextA(dc.m_hDC, panes_[i].text, panes_[i].text.GetLength(), rect,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  ::SelectObject(dc.m_hDC, old);
}
