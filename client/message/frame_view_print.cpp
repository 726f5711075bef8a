// Printing: the page header and footer from the program's page setup, the window's message header above the
// text on the first page, the margins of [PageSetup]. The view's text itself is never changed.
#include "frame_view.h"
#include "resource.h"
#include "settings_file.h"
#include "view_services.h"

namespace {

// Joins the label from the string table, a space and the text, and ends the line. An empty field
// still prints its label, so a header built from these lines is never empty.
CString PrintLine(UINT labelId, const CString& text) {
  CString label;
  label.LoadString(labelId);
  return label + " " + text + "\r\n";
}

// Measures whatever font is selected in the DC at the moment, so the caller must select the print
// font first.
int TextHeight(CDC* dc) {
  TEXTMETRICA metrics = {};
  dc->GetTextMetrics(&metrics);
  return metrics.tmHeight;
}

}  // namespace

// The choice follows what the user sees. A read window in field display prints five labelled
// fields, its other displays print the header box as it stands, and compose and form windows print
// only To, Subject and Cc. With no frame, or in any other kind of window, the result is empty,
// which LayOutPage and OnPrint take as no message header.
CString CFrameView::PrintHeaderText() const {
  CMessageFrame* frame = GetFrame();
  if (!frame) return CString();
  const CHeaderFields& fields = frame->HeaderRecord();
  CString header;
  if (frameKind_ == kReadKind && frame->HeaderDisplay() == kHeaderFields)
    header = PrintLine(IDS_LABEL_FROM, fields.from) + PrintLine(IDS_LABEL_TO, fields.to) +
             PrintLine(IDS_LABEL_SUBJECT, fields.subject) + PrintLine(IDS_LABEL_CC, fields.cc) +
             PrintLine(IDS_LABEL_DATE, fields.date);
  else if (frameKind_ == kReadKind)
    header = frame->HeaderBoxText();
  else if (frameKind_ == kComposeKind || frameKind_ == kFormKind)
    header = PrintLine(IDS_LABEL_TO, fields.to) + PrintLine(IDS_LABEL_SUBJECT, fields.subject) +
             PrintLine(IDS_LABEL_CC, fields.cc);
  // The blank lines separate the header from the message text. They are added only to a non-empty
  // header, so that the IsEmpty tests keep working.
  if (!header.IsEmpty()) header += "\r\n\r\n";
  return header;
}

void CFrameView::OnFilePrint() {
  CDocument* doc = GetDocument();
  const char* jobTitle = frameKind_ == kReadKind ? "Mail Message"
                         : frameKind_ == kComposeKind || frameKind_ == kSignatureKind || frameKind_ == kFormKind
                             ? nullptr
                             : "Document";
  // Compose, signature and form windows have a null job title and print under the document's own
  // title.
  if (!doc || !jobTitle) return CEditView::OnFilePrint();
  CString title = doc->GetTitle();
  CFrameWnd* frame = GetParentFrame();
  CString caption;
  if (frame) frame->GetWindowText(caption);
  // The framework names the print job after the document's title, so the title is swapped while
  // printing runs. SetTitle also rewrites the window's caption, hence the caption saved before and
  // put back after.
  doc->SetTitle(jobTitle);
  if (frame) frame->SetWindowText(caption);
  CEditView::OnFilePrint();
  doc->SetTitle(title);
}

BOOL CFrameView::OnPreparePrinting(CPrintInfo* info) {
  printTime_[0] = printTime_[1] = std::time(nullptr);
  // Pages count from 1, so 0 makes sure the first page of a new job is not taken for a repeat in
  // OnPrint.
  lastPrintedPage_ = 0;
  return CEditView::OnPreparePrinting(info);
}

void CFrameView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  // The text must be ready before any page is laid out, because its height on page 1 moves the
  // start of every later page.
  printHeader_ = ReadSettingInt("environment", "print_with_header", 0) == 1 ? PrintHeaderText() : CString();
  CEditView::OnBeginPrinting(dc, info);
  if (!info->m_bPreview) return;
  // The preview opens at the page that holds the start of the selection.
  PaginateTo(dc, info, 0xFFFF);
  int start, end;
  GetEditCtrl().GetSel(start, end);
  // m_aPageStart[0] belongs to page 1, so m_aPageStart[page] is the start of the page after the
  // current one. With starts 0, 1800 and 3500 and a selection at 2000, the loop passes 1800, stops
  // at 3500 and gives page 2.
  UINT page = 1;
  while (page < m_aPageStart.size() && m_aPageStart[page] <= static_cast<UINT>(start)) ++page;
  info->m_nCurPage = page;
}

void CFrameView::OnEndPrinting(CDC* dc, CPrintInfo* info) {
  printHeader_.Empty();
  CEditView::OnEndPrinting(dc, info);
}

// Computes the rectangles of one page without drawing. Both pagination and OnPrint go through it,
// so the text breaks where it is later drawn.
CFrameView::PageLayout CFrameView::LayOutPage(CDC* dc, CPrintInfo* info, UINT page) {
  PageLayout layout;
  layout.area = info->m_rectDraw;
  layout.area.top += ReadSettingInt("PageSetup", "IncreaseTopMargin", 0);
  layout.area.bottom -= ReadSettingInt("PageSetup", "DecreaseBottomMargin", 0);
  layout.area.left += ReadSettingInt("PageSetup", "IncreaseLeftMargin", 0);
  layout.area.right -= ReadSettingInt("PageSetup", "DecreaseRightMargin", 0);
  CMessageFrame* frame = GetFrame();
  if (frame && (frameKind_ == kComposeKind || frameKind_ == kReadKind || frameKind_ == kFormKind)) {
    CDocument* doc = GetDocument();
    // A document with no path yet is named by its title.
    CString name = doc ? (doc->GetPathName().IsEmpty() ? doc->GetTitle() : doc->GetPathName()) : CString();
    if (ViewServices.formatHeader)
      ViewServices.formatHeader(layout.header, page, name, printTime_[0], frame->HeaderRecord());
    if (ViewServices.formatFooter)
      ViewServices.formatFooter(layout.footer, page, name, printTime_[1], frame->HeaderRecord());
  }
  HGDIOBJ old = ::SelectObject(dc->m_hDC, PrintFontHandle());
  int h = layout.height = TextHeight(dc);
  layout.text = layout.area;
  // With a text height of 16 the header takes 16 + 8 = 24 units off the top, and OnPrint draws its
  // rule at 16 + 4 = 20. The footer takes 16 + 2 * 4 = 24 off the bottom.
  if (!layout.header.IsEmpty()) layout.text.top = layout.area.top + h + h / 2;
  if (!layout.footer.IsEmpty()) layout.text.bottom -= h + 2 * (h / 4);
  layout.messageHeaderTop = layout.text.top;
  if (page == 1 && !printHeader_.IsEmpty()) {
    CRect measured = layout.text;
    // FALSE only measures: the bottom of the rectangle becomes the top of the message text.
    LayOutText(dc, measured, printHeader_, 0, printHeader_.GetLength(), FALSE);
    layout.text.top = measured.bottom;
  }
  ::SelectObject(dc->m_hDC, old);
  return layout;
}

void CFrameView::CalcPageTextRect(CDC* dc, CPrintInfo* info, UINT page, CRect& rect) {
  // LayOutPage reads the page area from m_rectDraw, so the caller's rectangle is lent to it for
  // the call and the old one is put back.
  CRect page_area = info->m_rectDraw;
  info->m_rectDraw = rect;
  rect = LayOutPage(dc, info, page).text;
  info->m_rectDraw = page_area;
}

void CFrameView::OnPrint(CDC* dc, CPrintInfo* info) {
  UINT page = info->m_nCurPage;
  // When printing to paper, a second call for the page just printed draws nothing. The preview may
  // redraw a page as often as it likes.
  if (!info->m_bPreview && page == lastPrintedPage_) return;
  lastPrintedPage_ = static_cast<WORD>(page);
  CRect whole = info->m_rectDraw;
  PageLayout layout = LayOutPage(dc, info, page);
  HGDIOBJ old = ::SelectObject(dc->m_hDC, PrintFontHandle());
  int h = layout.height;
  const CRect& area = layout.area;
  if (!layout.header.IsEmpty()) {
    dc->TextOut(area.left, area.top, layout.header);
    dc->MoveTo(area.left, area.top + h + h / 4);
    dc->LineTo(area.right, area.top + h + h / 4);
  }
  if (page == 1 && !printHeader_.IsEmpty()) {
    CRect header(area.left, layout.messageHeaderTop, area.right, layout.text.top);
    LayOutText(dc, header, printHeader_, 0, printHeader_.GetLength(), TRUE);
  }
  // The base class fills m_rectDraw with text, so it gets the area left between header and footer.
  // The whole rectangle is restored afterwards for the framework.
  info->m_rectDraw = layout.text;
  CEditView::OnPrint(dc, info);
  info->m_rectDraw = whole;
  if (!layout.footer.IsEmpty()) {
    dc->TextOut(area.left, area.bottom - h, layout.footer);
    dc->MoveTo(area.left, area.bottom - h - h / 4);
    dc->LineTo(area.right, area.bottom - h - h / 4);
  }
  ::SelectObject(dc->m_hDC, old);
}
