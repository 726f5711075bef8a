/*
 * Prints and previews notes and reads back what was drawn. The scripted Print dialog is answered
 * with a base path, the run leaves one enhanced metafile per page under that name, and ReadPages
 * turns these into texts with their positions. The tests join the texts and compare them with the
 * note's lines. Where font and page size decide how much fits, they ask for a least number of
 * pages or pieces instead of an exact one.
 */
#include <string>
#include <vector>

#include "../core/temp_folder.h"
#include "test_program.h"

namespace {

// The pages a scripted print run wrote, each as the texts it draws.
struct PrintedPages {
  std::vector<std::vector<FxPageText>> pages;
  // Runs parallel to pages: titles[0] is the description stored in the first page's metafile.
  std::vector<CString> titles;
  std::vector<int> bottoms;  // the frame height of each page
};

PrintedPages ReadPages(const std::string& base) {
  PrintedPages printed;
  // Files are numbered from 1 without gaps, page1.emf, page2.emf and so on, so the first that
  // cannot be opened ends the run. If there is none the result is empty.
  for (int n = 1;; ++n) {
    HENHMETAFILE page = ::GetEnhMetaFileA((base + std::to_string(n) + ".emf").c_str());
    if (!page) break;
    printed.pages.push_back(FxMetafileTexts(page));
    printed.titles.push_back(FxMetafileDescription(page));
    ::DeleteEnhMetaFile(page);
  }
  return printed;
}

// The separator follows every text, the last one too: two texts a and b give "a|b|". Page breaks
// leave no mark.
std::string Joined(const PrintedPages& printed, const char* between = "|") {
  std::string all;
  for (const auto& page : printed.pages)
    for (const auto& text : page) all += std::string(text.text) + between;
  return all;
}

class Printing : public MdiProgram {
 protected:
  CNoteView* NewView(const std::string& text) {
    CNoteDoc* doc = NewNote();
    POSITION pos = doc->GetFirstViewPosition();
    auto* view = static_cast<CNoteView*>(doc->GetNextView(pos));
    view->SetWindowText(text.c_str());
    return view;
  }
  PrintedPages Print(CNoteView* view) {
    modal::Script script;
    // The path given as the answer is the one ReadPages searches afterwards, so both must use
    // base.
    script.Loop("Print").Answer(IDOK, base);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(script.Remaining(), "");
    return ReadPages(base);
  }
  TempFolder folder{"fxprint"};
  // Must stay below folder: members are initialised in the order they are declared, and this one
  // is made from it.
  std::string base = folder.File("page");
};

TEST_F(Printing, ShortTextPrintsOnePageLineByLineUnderTheDocumentsTitle) {
  CNoteView* view = NewView("Dear Ann,\r\n\r\nsee you at noon.");
  PrintedPages printed = Print(view);
  ASSERT_EQ(printed.pages.size(), 1u);
  EXPECT_EQ(Joined(printed), "Dear Ann,|see you at noon.|");  // the blank line draws nothing
  EXPECT_STREQ(printed.titles[0], "Note1");
  // From the page's top left; the blank line keeps its place.
  const auto& page = printed.pages[0];
  EXPECT_EQ(page[0].at.x, 0);
  EXPECT_EQ(page[0].at.y, 0);
  CClientDC screen(nullptr);
  TEXTMETRICA metrics;
  // The expected line height is measured on the screen with the stock system font.
  HGDIOBJ old = ::SelectObject(screen.m_hDC, ::GetStockObject(SYSTEM_FONT));
  screen.GetTextMetrics(&metrics);
  ::SelectObject(screen.m_hDC, old);
  EXPECT_EQ(page[1].at.y, 2 * (metrics.tmHeight + metrics.tmExternalLeading));
}

TEST_F(Printing, LongTextRunsOverPagesWithEveryLineOnceInOrder) {
  std::string text, expected;
  for (int i = 1; i <= 150; ++i) {
    text += "line " + std::to_string(i) + "\r\n";
    expected += "line " + std::to_string(i) + "|";
  }
  // The text ends in \r\n, but the empty line after it draws nothing and adds nothing to the
  // expected string.
  PrintedPages printed = Print(NewView(text));
  ASSERT_GE(printed.pages.size(), 2u);
  EXPECT_EQ(Joined(printed), expected);
  // Each page starts again at the top.
  for (const auto& page : printed.pages) EXPECT_EQ(page.front().at.y, 0);
}

TEST_F(Printing, ALongLineWrapsAtWordsWithinThePageWidth) {
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
  words += "end";
  PrintedPages printed = Print(NewView(words));
  ASSERT_EQ(printed.pages.size(), 1u);
  // More than one piece proves that the line did wrap. Joining with blanks then puts back the one
  // lost at each break and adds one at the end.
  ASSERT_GT(printed.pages[0].size(), 1u);
  // Broken only between words: the pieces and the blanks they lost give the line back.
  EXPECT_EQ(Joined(printed, " "), words + " ");
  for (const auto& piece : printed.pages[0]) EXPECT_NE(std::string(piece.text).back(), ' ');
}

TEST_F(Printing, CancelInThePrintDialogPrintsNothing) {
  CNoteView* view = NewView("text");
  modal::Script script;
  script.Loop("Print").Press(IDCANCEL);
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(ReadPages(base).pages.empty());
}

TEST_F(Printing, AnEmptyTextStillPrintsOnePage) {
  PrintedPages printed = Print(NewView(""));
  // The count matters here, because having no pages at all would join to the same empty string.
  EXPECT_EQ(printed.pages.size(), 1u);
  EXPECT_EQ(Joined(printed), "");
}

TEST_F(Printing, PreviewShowsPagesOneAtATimeAndClosesWithItsViewOrItsButton) {
  std::string text;
  for (int i = 1; i <= 150; ++i) text += "line " + std::to_string(i) + "\r\n";
  CNoteView* view = NewView(text);
  frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  FxPrintPreview* preview = view->GetPrintPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetCurrentPage(), 1u);
  EXPECT_FALSE(preview->GetDlgItem(AFX_ID_PREVIEW_PREV)->IsWindowEnabled());
  EXPECT_TRUE(preview->GetDlgItem(AFX_ID_PREVIEW_NEXT)->IsWindowEnabled());
  EXPECT_STREQ(FxMetafileTexts(preview->GetPageMetafile(1)).front().text, "line 1");

  // SendMessage returns only after the command has been handled, so the new page can be checked
  // without pumping.
  preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
  EXPECT_EQ(preview->GetCurrentPage(), 2u);
  EXPECT_TRUE(preview->GetDlgItem(AFX_ID_PREVIEW_PREV)->IsWindowEnabled());
  auto second = FxMetafileTexts(preview->GetPageMetafile(2));
  // Which line opens page 2 depends on the page height, so the test only asks that it is not the
  // first.
  EXPECT_STRNE(second.front().text, "line 1");
  CString caption;
  preview->GetWindowText(caption);
  EXPECT_STREQ(caption, "Print Preview - Page 2");

  preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
  EXPECT_EQ(view->GetPrintPreview(), nullptr);

  // A preview open when its view goes goes with it.
  frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  // Read before closing, since the view that leads to the preview will be gone afterwards.
  HWND open = view->GetPrintPreview()->m_hWnd;
  frame->MDIGetActive()->SendMessage(WM_CLOSE);
  PumpPending();
  EXPECT_FALSE(::IsWindow(open));
}

}  // namespace
