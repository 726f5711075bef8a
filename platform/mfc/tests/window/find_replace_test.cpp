/*
 * Checks the bare search function over a table of cases, then the find and replace dialog, and
 * lastly the prompts the status bar shows while a menu is open. The dialog tests fill its fields,
 * send its button messages and pump what is pending, then read the selection or the text of the
 * note's edit control. The dialog's handle is asked for anew at each use, because closing the
 * dialog or its view makes it null.
 */
#include "fx_text_search.h"
#include "test_program.h"

namespace {

TEST(TextSearch, FindsDownOrUpWithOrWithoutCaseRoundTheEndOnce) {
  const char text[] = "Ann and ann and ANN";
  // Without the closing zero the length is 19. Leaving case aside, "ann" begins at 0, 8 and 16.
  int length = sizeof text - 1;
  struct Case {
    const char* what;
    // Searching up, a match must end at or before this place: from 2 the word at 0 would reach to
    // 3, so the search goes round to 16.
    int from;
    bool down, matchCase;
    // The start of the match, or -1 when there is none; an empty search text counts as not found.
    int found;
  } cases[] = {
      {"ann", 0, true, true, 8},     {"ann", 0, true, false, 0},   {"ann", 9, true, false, 16},
      {"ann", 17, true, false, 0},  // round the end
      {"ann", 19, false, false, 16}, {"ann", 16, false, false, 8}, {"ann", 2, false, false, 16},
      {"Bob", 0, true, false, -1},   {"", 0, true, false, -1},     {"ANN and", 0, true, true, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FxFindInText(text, length, c.what, c.from, c.down, c.matchCase), c.found)
        << c.what << " from " << c.from << (c.down ? " down" : " up");
}

class FindReplace : public MdiProgram {
 protected:
  CNoteView* NewView(const char* text) {
    CNoteDoc* doc = NewNote();
    POSITION pos = doc->GetFirstViewPosition();
    auto* view = static_cast<CNoteView*>(doc->GetNextView(pos));
    view->SetWindowText(text);
    // The caret goes to the start so that the first search begins at 0.
    view->GetEditCtrl().SetSel(0, 0);
    return view;
  }
  // Sets the dialog's fields as the user would and presses one of its buttons.
  void Press(const char* find, const char* replace, int button) {
    HWND dialog = CEditView::GetFindReplaceDialog();
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_NE(dialog, nullptr);
    ::SetDlgItemTextA(dialog, edt1, find);
    // Null leaves the second field alone, as the find tests need.
    if (replace) ::SetDlgItemTextA(dialog, edt2, replace);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    PumpPending();
  }
  std::pair<int, int> Selection(CNoteView* view) {
    // The pair is start and end, the end being one past the last character: the first "two" in
    // "one two" gives 4 and 7.
    int start, end;
    view->GetEditCtrl().GetSel(start, end);
    return {start, end};
  }
};

TEST_F(FindReplace, FindSelectsEachOccurrenceAndFindNextRepeatsTheLastSearch) {
  CNoteView* view = NewView("one two one two");
  frame->SendMessage(WM_COMMAND, ID_EDIT_FIND);
  Press("two", nullptr, IDOK);
  EXPECT_EQ(Selection(view), std::make_pair(4, 7));
  frame->SendMessage(WM_COMMAND, ID_EDIT_REPEAT);
  EXPECT_EQ(Selection(view), std::make_pair(12, 15));
  frame->SendMessage(WM_COMMAND, ID_EDIT_REPEAT);  // round the end
  EXPECT_EQ(Selection(view), std::make_pair(4, 7));
  Press("three", nullptr, IDOK);  // not there: the selection stays
  EXPECT_EQ(Selection(view), std::make_pair(4, 7));
  ::SendMessageA(CEditView::GetFindReplaceDialog(), WM_COMMAND, IDCANCEL, 0);
  PumpPending();
  EXPECT_EQ(CEditView::GetFindReplaceDialog(), nullptr);
}

TEST_F(FindReplace, ReplaceChangesTheMatchAndReplaceAllEveryOne) {
  CNoteView* view = NewView("cat and Cat and cat");
  frame->SendMessage(WM_COMMAND, ID_EDIT_REPLACE);
  Press("cat", "dog", IDOK);  // Find Next
  EXPECT_EQ(Selection(view), std::make_pair(0, 3));
  Press("cat", "dog", psh1);  // Replace: this one, then on to the next
  CString text;
  view->GetWindowText(text);
  EXPECT_STREQ(text, "dog and Cat and cat");
  EXPECT_EQ(Selection(view), std::make_pair(8, 11));  // without regard to case
  // Two matches are left, "Cat" at 8 and "cat" at 16. The "dog" put in before no longer matches
  // and must stay.
  Press("cat", "cow", psh2);                          // Replace All
  view->GetWindowText(text);
  EXPECT_STREQ(text, "dog and cow and cow");
  EXPECT_TRUE(view->GetDocument()->IsModified());
}

TEST_F(FindReplace, AnOpenDialogGoesWithItsView) {
  NewView("");
  frame->SendMessage(WM_COMMAND, ID_EDIT_FIND);
  EXPECT_NE(CEditView::GetFindReplaceDialog(), nullptr);
  // The dialog goes with its view.
  frame->MDIGetActive()->SendMessage(WM_CLOSE);
  PumpPending();
  EXPECT_EQ(CEditView::GetFindReplaceDialog(), nullptr);
}

using MenuPrompts = MdiProgram;

TEST_F(MenuPrompts, TheSelectedCommandsPromptShowsUntilTheMenuCloses) {
  frame->SetMessageText("Ready");
  HMENU menu = ::GetSubMenu(::GetMenu(frame->m_hWnd), 0);
  struct Case {
    // For a plain item the low word of wParam is the command id, but for MF_POPUP it is the
    // submenu's position, so the 0 in the last case names no command.
    UINT item, flags;
    const char* shown;
  } cases[] = {
      {ID_CMD_VIEW, MF_STRING, "Runs the view's command"},  // up to the '\n'
      {ID_CMD_MAIN, MF_STRING, "Runs the main frame's command"},
      {ID_CMD_NOBODY, MF_STRING, ""},  // no prompt string
      {0, MF_POPUP, ""},
  };
  for (const Case& c : cases) {
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(c.item, c.flags), reinterpret_cast<LPARAM>(menu));
    EXPECT_STREQ(frame->statusBar.GetPaneText(0), c.shown) << c.item;
  }
  // Flags of 0xFFFF together with a null menu handle are how Windows reports that the menu has
  // closed.
  frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_STREQ(frame->statusBar.GetPaneText(0), "Ready");
  // Leaving the menu loop puts the text back as well.
  frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_CMD_VIEW, MF_STRING), reinterpret_cast<LPARAM>(menu));
  frame->SendMessage(WM_EXITMENULOOP, FALSE, 0);
  EXPECT_STREQ(frame->statusBar.GetPaneText(0), "Ready");
}

}  // namespace
