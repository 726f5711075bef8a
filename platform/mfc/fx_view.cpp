/*
 * Connects a window to a document and gives it drawing, activation, printing and preview; the edit
 * view adds a system edit control with its commands, raw file text and paginated printing.
 * DoPreparePrinting picks the print target, and OnFilePrint then drives the view through its
 * virtual methods page by page. The edit view finds page breaks only as pages are asked for, and
 * uses the same layout routine for measuring and drawing so that both agree. The page starts, text
 * copy and font made in OnBeginPrinting are shared state that lasts until OnEndPrinting.
 */
#include "fx_view.h"

#include <algorithm>
#include <memory>

#include "fx_app.h"
#include "fx_archive.h"
#include "fx_commdlg.h"
#include "fx_document.h"
#include "fx_frame.h"
#include "fx_ids.h"
#include "fx_preview.h"
#include "fx_texts.h"
#include "modal.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

CView::~CView() {
  // Takes the view off the document's list, which would otherwise keep a dead pointer.
  if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs) {
  // A class chosen by a derived view or the caller is kept. COLOR_WINDOW + 1 is the form in which
  // a window class names a system colour as its background.
  if (!cs.lpszClass)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  return TRUE;
}

int CView::OnCreate(LPCREATESTRUCTA cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  // The creation parameter, when there is one, must be a CCreateContext; nothing here can check
  // that.
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnDestroy() {
  // The preview was given a pointer to this view, so it closes first.
  if (preview_) preview_->DestroyWindow();
  CFrameWnd* frame = GetParentFrame();
  // The frame must not go on naming a destroyed view as its active one.
  if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  Default();
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
  int result = static_cast<int>(Default());
  // When default processing refuses activation, the frame's active view stays as it is.
  if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
  if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this);
  return result;
}

void CView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  if (activate && activated == this && m_hWnd) SetFocus();
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

// The edit view.

IMPLEMENT_DYNCREATE(CEditView, CView)

BEGIN_MESSAGE_MAP(CEditView, CView)
ON_WM_CREATE()
ON_WM_PAINT()
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateNeedSel)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedSel)
ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateNeedSel)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateNeedClip)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateNeedText)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
ON_COMMAND(ID_EDIT_FIND, OnEditFind)
ON_COMMAND(ID_EDIT_REPLACE, OnEditReplace)
ON_COMMAND(ID_EDIT_REPEAT, OnEditRepeat)
ON_UPDATE_COMMAND_UI(ID_EDIT_FIND, OnUpdateNeedText)
ON_UPDATE_COMMAND_UI(ID_EDIT_REPLACE, OnUpdateNeedText)
ON_UPDATE_COMMAND_UI(ID_EDIT_REPEAT, OnUpdateNeedFind)
END_MESSAGE_MAP()

const DWORD CEditView::dwStyleDefault = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL |
                                        ES_AUTOVSCROLL | ES_MULTILINE | ES_NOHIDESEL;

BOOL CEditView::PreCreateWindow(CREATESTRUCTA& cs) {
  // The window is a system edit control, which keeps the text and the selection itself; the
  // methods below ask it for them.
  cs.lpszClass = "EDIT";
  cs.style |= dwStyleDefault & ~WS_BORDER;
  return TRUE;
}

int CEditView::OnCreate(LPCREATESTRUCTA cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  // The control must exist before it can take tab stops, so this follows the base class's
  // creation.
  SetTabStops(m_nTabStops);
  return 0;
}

// The distance is in dialog units, four to an average character width: 32 means a stop every 8
// characters. LayOutText uses the same rule on paper.
void CEditView::SetTabStops(int tabStops) {
  m_nTabStops = tabStops;
  GetEditCtrl().SetTabStops(1, &m_nTabStops);
  Invalidate();
}

void CEditView::GetSelectedText(CString& text) const {
  int start, end;
  GetEditCtrl().GetSel(start, end);
  CString all;
  GetWindowText(all);
  // The selection is cut out of a copy of the whole text; start equal to end gives an empty
  // result.
  text = all.Mid(start, end - start);
}

// A change of the text marks the document modified; the frame hears nothing of it.
BOOL CEditView::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The high word holds the notification code. FALSE lets every other message take its usual way.
  if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE) return FALSE;
  if (m_pDocument) m_pDocument->SetModifiedFlag();
  return TRUE;
}

void CEditView::SerializeRaw(CArchive& ar) {
  if (ar.IsStoring()) {
    CString text;
    GetWindowText(text);
    // Only the characters are written, with no length before them, which is why loading takes the
    // rest of the file as text.
    ar.Write(static_cast<const char*>(text), text.GetLength());
    return;
  }
  CFile* file = ar.GetFile();
  UINT length = file->GetLength() - file->GetPosition();
  CString text;
  UINT read = ar.Read(text.GetBufferSetLength(length), length);
  // The count really read sets the length, so a short read leaves no padding and a zero byte does
  // not cut the text.
  text.ReleaseBuffer(read);
  SetWindowText(text);
  GetEditCtrl().SetModify(FALSE);
}

void CEditView::OnUpdateNeedSel(CCmdUI* cmdUI) {
  int start, end;
  GetEditCtrl().GetSel(start, end);
  cmdUI->Enable(start != end);
}

// Windows also offers CF_TEXT when only Unicode text was copied.
void CEditView::OnUpdateNeedClip(CCmdUI* cmdUI) { cmdUI->Enable(::IsClipboardFormatAvailable(CF_TEXT)); }

void CEditView::OnUpdateNeedText(CCmdUI* cmdUI) { cmdUI->Enable(GetBufferLength() != 0); }

void CEditView::OnUpdateEditUndo(CCmdUI* cmdUI) { cmdUI->Enable(GetEditCtrl().CanUndo()); }

// Printing.

void CView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  // Without a known page count a view prints one page.
  if (info && info->GetMaxPage() == 0xFFFF && info->m_nCurPage > 1) info->m_bContinuePrinting = FALSE;
}

// Sets info->m_pTarget in one of three ways: a metafile target for preview, a metafile target when
// the dialog is answered by Intercept, or a real printer from the print dialog. FALSE means that
// nothing is to be printed.
BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  CWinApp* app = AfxGetApp();
  if (info->m_bPreview) {
    CDC printer;
    // Detach keeps the local CDC from deleting the handle when it goes out of scope. Without a
    // printer the target gets a null reference.
    HDC reference = app && app->CreatePrinterDC(printer) ? printer.Detach() : nullptr;
    info->m_pTarget = std::make_unique<FxMetafilePrinter>(nullptr, reference);
    return TRUE;
  }
  int button = 0;
  std::string answer;
  if (modal::Intercept("Print", &button, &answer)) {
    // Any answer but OK cancels the job.
    if (button != IDOK) return FALSE;
    info->m_pTarget = std::make_unique<FxMetafilePrinter>(answer.empty() ? nullptr : answer.c_str());
    return TRUE;
  }
  PRINTDLGA& pd = info->m_pPD->m_pd;
  if (app) app->GetPrinterDeviceDefaults(&pd);
  pd.Flags |= PD_RETURNDC;
  // Cancelling and failing both end here, without a message.
  if (!::PrintDlgA(&pd) || !pd.hDC) return FALSE;
  if (app) app->AdoptPrinterSettings(pd.hDevMode, pd.hDevNames);
  info->m_pTarget = FxNewPrinterTarget(pd.hDC);
  // The DC has been handed to the target; clearing the field leaves it in one place only.
  pd.hDC = nullptr;
  return TRUE;
}

// The order for a job is StartDoc, OnBeginPrinting, then for each page OnPrepareDC, StartPage,
// OnPrint and EndPage, and finally OnEndPrinting. If StartDoc fails, neither OnBeginPrinting nor
// OnEndPrinting runs.
void CView::OnFilePrint() {
  CPrintInfo info;
  if (!OnPreparePrinting(&info) || !info.m_pTarget) return;
  FxPrintTarget& target = *info.m_pTarget;
  CDC& measure = target.AttributeDC();
  CString title = m_pDocument ? m_pDocument->GetTitle() : CString();
  if (!target.StartDoc(title)) {
    AfxMessageBox(FxText(FxTextId::printFailed), MB_ICONEXCLAMATION);
    return;
  }
  info.m_rectDraw = target.PageRect();
  OnBeginPrinting(&measure, &info);
  bool failed = false;
  for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= info.GetToPage(); ++info.m_nCurPage) {
    // Set anew for each page, since the view may have changed the rectangle on the one before.
    info.m_rectDraw = target.PageRect();
    OnPrepareDC(&measure, &info);
    // Checked before StartPage, so that stopping here leaves no blank sheet.
    if (!info.m_bContinuePrinting) break;
    CDC* page = target.StartPage();
    if (!page) {
      failed = true;
      break;
    }
    info.m_rectDraw = target.PageRect();
    OnPrint(page, &info);
    if (!target.EndPage()) {
      failed = true;
      break;
    }
  }
  // Runs after success, an early stop or a failure alike, so that what OnBeginPrinting made is
  // released.
  OnEndPrinting(&measure, &info);
  if (!failed) return target.EndDoc();
  target.AbortDoc();
  AfxMessageBox(FxText(FxTextId::printFailed), MB_ICONEXCLAMATION);
}

void CView::OnFilePrintPreview() {
  if (preview_) preview_->DestroyWindow();
  auto info = std::make_unique<CPrintInfo>();
  info->m_bPreview = TRUE;
  if (!OnPreparePrinting(info.get()) || !info->m_pTarget) return;
  auto* preview = new FxPrintPreview(this, std::move(info));
  // The preview owns the print info by now, so deleting it after a failed Open releases both.
  if (!preview->Open()) delete preview;
}

void CEditView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  // Entry i holds the offset where page i + 1 starts, so page 1 is known from the outset.
  m_aPageStart.assign(1, 0);
  // Pages are cut from this copy, so edits made while a preview is open cannot shift the offsets.
  GetWindowText(printText_);
  if (printerFont_) return;
  // The view's own font at the printer's resolution.
  LOGFONTA font = {};
  HFONT shown = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  ::GetObjectA(shown ? static_cast<HGDIOBJ>(shown) : ::GetStockObject(SYSTEM_FONT), sizeof font, &font);
  CClientDC screen(nullptr);
  // Scales from screen to printer resolution: a height of -13 at 96 dots per inch becomes -81 at
  // 600. A width of 0 stays 0.
  font.lfHeight = ::MulDiv(font.lfHeight, dc->GetDeviceCaps(LOGPIXELSY), screen.GetDeviceCaps(LOGPIXELSY));
  font.lfWidth = ::MulDiv(font.lfWidth, dc->GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSX));
  mirrorFont_.CreateFontIndirect(&font);
}

void CEditView::OnEndPrinting(CDC* dc, CPrintInfo* info) {
  m_aPageStart.clear();
  mirrorFont_.DeleteObject();
  printText_.Empty();
}

// Extends the page starts until `page` is known or the text ends, and returns how many are known.
// If pages break at 4000 and 8000 in a text of 10000, asking for page 4 returns 3. OnBeginPrinting
// must have run, because the list may not be empty.
UINT CEditView::PaginateTo(CDC* dc, CPrintInfo* info, UINT page) {
  HGDIOBJ old = ::SelectObject(dc->m_hDC, PrintFontHandle());
  UINT length = printText_.GetLength();
  while (m_aPageStart.size() < page && m_aPageStart.back() < length) {
    // A copy, because the layout changes its rectangle.
    CRect rect = info->m_rectDraw;
    CalcPageTextRect(dc, info, static_cast<UINT>(m_aPageStart.size()), rect);
    UINT end = PrintInsideRect(dc, rect, m_aPageStart.back(), length, FALSE);
    // The text ends on this page, so no further start is recorded.
    if (end >= length) break;
    m_aPageStart.push_back(end);
  }
  ::SelectObject(dc->m_hDC, old);
  return static_cast<UINT>(m_aPageStart.size());
}

void CEditView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  if (!info) return;
  // The first page always prints, even when the text is empty.
  if (info->m_nCurPage > PaginateTo(dc, info, info->m_nCurPage)) info->m_bContinuePrinting = FALSE;
}

void CEditView::OnPrint(CDC* dc, CPrintInfo* info) {
  UINT page = info->m_nCurPage;
  // Pages that have not been paginated draw nothing; OnPrepareDC must come first.
  if (page == 0 || page > m_aPageStart.size()) return;
  HGDIOBJ old = ::SelectObject(dc->m_hDC, PrintFontHandle());
  CRect rect = info->m_rectDraw;
  // A page runs up to the next page's start, and the last known one to the end of the text.
  UINT stop = page < m_aPageStart.size() ? m_aPageStart[page] : printText_.GetLength();
  PrintInsideRect(dc, rect, m_aPageStart[page - 1], stop, TRUE);
  ::SelectObject(dc->m_hDC, old);
}

UINT CEditView::PrintInsideRect(CDC* dc, RECT& rect, UINT start, UINT stop, BOOL draw) {
  return LayOutText(dc, rect, printText_, start, stop, draw);
}

namespace {

// Draws (or only measures) one line, its tabs taken to the next stop of `tab` pixels; the width it takes.
int TabbedLine(HDC dc, int x, int y, const char* text, int count, int tab, bool draw) {
  int width = 0;
  // Each round handles one run up to a tab and then the tab itself; the loop's own step moves past
  // the tab.
  for (int i = 0; i <= count; ++i) {
    int run = i;
    while (run < count && text[run] != '\t') ++run;
    if (run > i) {
      SIZE size = {};
      ::GetTextExtentPoint32A(dc, text + i, run - i, &size);
      if (draw) ::TextOutA(dc, x + width, y, text + i, run - i);
      width += size.cx;
    }
    // A tab always advances: with stops every 32 pixels, 50 goes to 64, and 64 goes on to 96.
    if (run < count) width = (width / tab + 1) * tab;
    i = run;
  }
  return width;
}

}  // namespace

// Lays out lines from `start`, wrapping them to the rectangle's width, until the text or the
// height runs out. Returns the offset of the first character not placed, which PaginateTo takes as
// the next page's start, and sets rect.bottom to where the lines end.
UINT CEditView::LayOutText(CDC* dc, RECT& rect, const char* text, UINT start, UINT stop, BOOL draw) {
  TEXTMETRICA metrics = {};
  dc->GetTextMetrics(&metrics);
  int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  // At least 1, because TabbedLine divides by it.
  int tab = std::max(1, static_cast<int>(m_nTabStops * metrics.tmAveCharWidth / 4));
  int width = std::max(1, static_cast<int>(rect.right - rect.left));
  UINT at = start;
  int y = rect.top;
  bool first = true;
  while (at < stop) {
    // Each line at least once per page, so that a page too small for a line still moves on.
    if (!first && y + lineHeight > rect.bottom) break;
    first = false;
    UINT lineEnd = at;
    while (lineEnd < stop && text[lineEnd] != '\r' && text[lineEnd] != '\n') ++lineEnd;
    auto fits = [&](UINT end) {
      return TabbedLine(dc->m_hDC, 0, 0, text + at, static_cast<int>(end - at), tab, false) <= width;
    };
    UINT end = lineEnd;
    if (!fits(end)) {
      // The longest run of whole words that fits, or else as many characters as fit (at least one).
      UINT words = at, chars = at + 1;
      // Starts after the first character, so a leading blank cannot produce an empty line that
      // never advances. If 8 characters fit, "aaa bbb ccc" breaks at 7, and the next line starts
      // with "ccc".
      for (UINT i = at + 1; i < lineEnd; ++i) {
        if (text[i] != ' ' && text[i] != '\t') continue;
        // The width only grows with the end, so no later blank can fit either.
        if (!fits(i)) break;
        words = i;
      }
      while (chars < lineEnd && fits(chars + 1)) ++chars;
      end = words > at ? words : chars;
    }
    if (draw) TabbedLine(dc->m_hDC, rect.left, y, text + at, static_cast<int>(end - at), tab, true);
    y += lineHeight;
    at = end;
    if (at < lineEnd) {
      while (at < lineEnd && text[at] == ' ') ++at;  // the blanks where a line wraps
    } else if (at < stop) {
      // A CR LF pair is one line break and is skipped as two characters; a lone CR or LF is
      // skipped as one.
      at += (text[at] == '\r' && at + 1 < stop && text[at + 1] == '\n') ? 2 : 1;
    }
  }
  rect.bottom = y;
  return at;
}
