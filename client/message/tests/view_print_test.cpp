/*
 * Prints through the view's print command into enhanced metafiles and checks what was drawn on
 * each page. Print answers the dialog with a base name, and ReadPages then loads the numbered
 * files of that run into Page records. FontHeights opens a page's file once more, so it needs the
 * base left by the latest Print. Page headers and footers come through the function pointers in
 * ViewServices, which a case sets before it prints. The preview case takes its page from the
 * preview window instead of a file.
 */
#include <string>
#include <vector>

#include "message_program.h"
#include "resource.h"
#include "page_setup.h"
#include "view_services.h"

namespace {

// What one metafile shows. The texts keep the order of the records, which is why the cases can
// take the first as the header and the last as the footer.
struct Page {
  std::vector<FxPageText> texts;
  // Counts the LineTo records of the page.
  int rules = 0;
  CString title;
};

std::vector<Page> ReadPages(const std::string& base) {
  std::vector<Page> pages;
  // Pages are numbered from 1 and the first file that cannot be opened ends the loop, so a print
  // that wrote nothing gives an empty list.
  for (int n = 1;; ++n) {
    HENHMETAFILE file = ::GetEnhMetaFileA((base + std::to_string(n) + ".emf").c_str());
    if (!file) break;
    // Texts, rules and title are all read before the handle is deleted. Deleting it frees only the
    // handle; the file stays on disk for FontHeights.
    pages.push_back({FxMetafileTexts(file), FxMetafileRecordCount(file, EMR_LINETO), FxMetafileDescription(file)});
    ::DeleteEnhMetaFile(file);
  }
  return pages;
}

std::vector<std::string> Lines(const Page& page) {
  std::vector<std::string> lines;
  for (const auto& text : page.texts) lines.push_back(static_cast<const char*>(text.text));
  return lines;
}

// The heights of the fonts a page creates.
std::vector<int> FontHeights(const std::string& file) {
  std::vector<int> heights;
  HENHMETAFILE page = ::GetEnhMetaFileA(file.c_str());
  ::EnumEnhMetaFile(
      nullptr, page,
      [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) -> int {
        // The callback is a plain function pointer, so the lambda cannot capture anything and gets
        // the vector through the LPARAM.
        if (record->iType == EMR_EXTCREATEFONTINDIRECTW)
          reinterpret_cast<std::vector<int>*>(data)->push_back(
              reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record)->elfw.elfLogFont.lfHeight);
        // A nonzero result keeps the enumeration going; zero would stop it at the first record.
        return 1;
      },
      &heights, nullptr);
  ::DeleteEnhMetaFile(page);
  return heights;
}

class Printing : public MessageViewTest {
 protected:
  std::vector<Page> Print() {
    // The run number keeps the files of different runs apart. With one shared name, a one-page
    // print after a longer one would also pick up the old second page.
    base = TempFile(("run" + std::to_string(++runs) + "-").c_str());
    modal::Script script;
    script.Loop("Print").Answer(IDOK, base);
    Send(ID_FILE_PRINT);
    EXPECT_EQ(script.Remaining(), "");
    return ReadPages(base);
  }
  int runs = 0;
  std::string base;
};

// Global because formatHeader is a plain function pointer and cannot carry state. It grows with
// each header formatted, so a case clears it before printing.
std::vector<int> headerPages;
void NumberedHeader(CString& text, int page, const char* name, time_t, const CHeaderFields& fields) {
  headerPages.push_back(page);
  text.Format("%s page %d", name, page);
}
void SubjectFooter(CString& text, int, const char*, time_t, const CHeaderFields& fields) { text = fields.subject; }

TEST_F(Printing, AReadWindowWithPrintWithHeaderShowsTheFieldsAboveAndKeepsTheText) {
  WriteSetting("environment", "print_with_header", "1");
  NewView(kReadKind, "Hello Ann,\r\nlunch at one?");
  host->display = kHeaderFields;
  // The order is from, to, cc, subject, date, while the page shows the subject before the Cc line.
  host->HeaderRecord() = {"Bob", "Ann", "Cy", "Lunch", "Mon, 1 Jun"};
  view->GetDocument()->SetTitle("Lunch");
  CString caption;
  host->GetWindowText(caption);
  std::vector<Page> pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Lines(pages[0]), (std::vector<std::string>{"From: Bob", "To: Ann", "Subject: Lunch", "Cc: Cy",
                                                       "Date: Mon, 1 Jun", "Hello Ann,", "lunch at one?"}));
  // The job runs under this title although the document is called "Lunch". The checks below make
  // sure that text, title, caption and modified flag are all as before once printing is over.
  EXPECT_STREQ(pages[0].title, "Mail Message");
  CString text, after;
  view->GetWindowText(text);
  EXPECT_STREQ(text, "Hello Ann,\r\nlunch at one?");  // exactly as before
  EXPECT_STREQ(view->GetDocument()->GetTitle(), "Lunch");
  host->GetWindowText(after);
  EXPECT_STREQ(after, caption);
  EXPECT_FALSE(view->GetDocument()->IsModified());
}

TEST_F(Printing, PageHeaderAndFooterComeFromTheProgramWithRulesExceptInSignatures) {
  ViewServices.formatHeader = NumberedHeader;
  ViewServices.formatFooter = SubjectFooter;
  std::string text;
  // Enough lines to need more than one page, so the page numbers and the breaks between pages get
  // tested.
  for (int i = 1; i <= 120; ++i) text += "line " + std::to_string(i) + "\r\n";
  NewView(kComposeKind, text.c_str());
  host->HeaderRecord().subject = "Minutes";
  view->GetDocument()->SetTitle("Minutes");
  headerPages.clear();
  std::vector<Page> pages = Print();
  ASSERT_GE(pages.size(), 2u);
  std::string joined;
  for (size_t n = 0; n < pages.size(); ++n) {
    std::vector<std::string> lines = Lines(pages[n]);
    EXPECT_EQ(lines.front(), "Minutes page " + std::to_string(n + 1));
    EXPECT_EQ(lines.back(), "Minutes");
    EXPECT_EQ(pages[n].rules, 2);
    // The text between them, and the footer below all of it.
    EXPECT_GT(pages[n].texts[1].at.y, pages[n].texts[0].at.y);
    EXPECT_GT(pages[n].texts.back().at.y, pages[n].texts[pages[n].texts.size() - 2].at.y);
    // Leaves out the first and last text of the page, its header and footer. Joining the rest over
    // all pages shows that no line is lost or printed twice at a page break.
    for (size_t i = 1; i + 1 < lines.size(); ++i) joined += lines[i] + "|";
  }
  std::string expected;
  for (int i = 1; i <= 120; ++i) expected += "line " + std::to_string(i) + "|";
  EXPECT_EQ(joined, expected);
  EXPECT_EQ(headerPages.front(), 1);

  // Both formatters are still set at this point, so the missing header, footer and rules come from
  // the signature kind alone.
  NewView(kSignatureKind, "-- \r\nAnn");
  pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Lines(pages[0]), (std::vector<std::string>{"-- ", "Ann"}));
  EXPECT_EQ(pages[0].rules, 0);
}

TEST_F(Printing, TheSystemPrinterFontPrintsAtHeight40AndMarginsMoveTheText) {
  WriteSetting("PageSetup", "IncreaseTopMargin", "30");
  WriteSetting("PageSetup", "IncreaseLeftMargin", "20");
  NewView(kComposeKind, "one\r\ntwo");
  std::vector<Page> pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].texts.size(), 2u);
  // The margins arrive unchanged as the position of the first text: 20 from the left and 30 from
  // the top.
  EXPECT_EQ(pages[0].texts[0].at.x, 20);
  EXPECT_EQ(pages[0].texts[0].at.y, 30);
  // The comparison also requires that the page creates exactly one font.
  EXPECT_EQ(FontHeights(base + "1.emf"), std::vector<int>{40});

  Send(ID_MIRROR_DISPLAY_FONT);  // the display font, here the system font, at the page's resolution
  pages = Print();
  ASSERT_EQ(pages[0].texts.size(), 2u);
  // The second Print has moved base on, so this reads the new run's page.
  std::vector<int> heights = FontHeights(base + "1.emf");
  ASSERT_EQ(heights.size(), 1u);
  EXPECT_NE(heights[0], 40);
}

TEST_F(Printing, PreviewOpensAtThePageHoldingTheSelection) {
  std::string text;
  for (int i = 1; i <= 200; ++i) text += "line " + std::to_string(i) + "\r\n";
  NewView(kReadKind, text.c_str());
  // The offset in the string serves as the caret position, because the control counts CR and LF as
  // characters too.
  int at = static_cast<int>(text.find("line 150"));
  view->GetEditCtrl().SetSel(at, at);
  Send(ID_FILE_PRINT_PREVIEW);
  FxPrintPreview* preview = view->GetPrintPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_GT(preview->GetCurrentPage(), 1u);
  bool found = false;
  // Compares whole texts, so the line has to be drawn on the very page the preview opened at.
  for (const auto& line : FxMetafileTexts(preview->GetPageMetafile(preview->GetCurrentPage())))
    found = found || line.text == "line 150";
  EXPECT_TRUE(found);
  preview->DestroyWindow();
  // Closing the preview must also clear the view's pointer to it.
  EXPECT_EQ(view->GetPrintPreview(), nullptr);
}

}  // namespace

namespace {

TEST_F(Printing, ThePageSetupsTemplatesGiveEachPagesHeaderAndFooter) {
  WriteSetting("PageSetup", "Header", "&Subject for &To");
  WriteSetting("PageSetup", "Footer", "Page &p of &f");
  // The templates are held in ThePageSetup, so they have to be loaded after the settings are
  // written and before printing.
  ThePageSetup.LoadSettings();
  // Only a lambda without captures converts to the plain function pointer; it reaches ThePageSetup
  // as a global.
  ViewServices.formatHeader = [](CString& text, int page, const char* name, time_t at, const CHeaderFields& fields) {
    ThePageSetup.FormatHeader(text, page, name, at, fields);
  };
  ViewServices.formatFooter = [](CString& text, int page, const char* name, time_t at, const CHeaderFields& fields) {
    ThePageSetup.FormatFooter(text, page, name, at, fields);
  };
  NewView(kReadKind, "Hello");
  host->HeaderRecord() = {"Bob", "Ann", "", "Lunch", ""};
  view->GetDocument()->SetTitle("Lunch");
  std::vector<Page> pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  // A document without a path is named by its title, which for a read window's print job is "Mail Message".
  EXPECT_EQ(Lines(pages[0]), (std::vector<std::string>{"Lunch for Ann", "Hello", "Page 1 of Mail Message"}));
  NewView(kComposeKind, "Hello");
  host->HeaderRecord() = {"", "Ann", "", "Lunch", ""};
  view->GetDocument()->SetTitle("Draft");
  pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  // A compose window prints under its document's own title, so &f gives "Draft" here.
  EXPECT_EQ(Lines(pages[0]).back(), "Page 1 of Draft");
}

}  // namespace
