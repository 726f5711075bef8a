/*
 * Drives a message view inside a host frame and checks typing, edit commands, word wrap, fonts,
 * stored settings and Find. A test makes a view of one window kind with NewView, sends it
 * characters or menu commands, and then reads the control's text and selection, the command states
 * or what the host recorded. The suite names are aliases of one fixture, so they share its set-up
 * and differ just in how the tests are grouped. Views take their defaults from the global
 * TheViewSettings, which some tests reset and load again to stand in for a new start. Answers to
 * modal dialogs are scripted before the command that opens them, because that command returns
 * after the dialog has closed.
 */
#include "message_program.h"
#include "resource.h"
#include "view_services.h"
#include "view_settings.h"

namespace {

CString TextOf(CWnd& wnd) {
  CString text;
  wnd.GetWindowText(text);
  return text;
}

// Changes this thread's key table, which GetKeyState reads; the high bit, 0x80, means down. The
// table is read first so that the other keys keep their state. The change lasts, so each press
// needs its release.
void PressShift(bool down) {
  BYTE keys[256];
  ::GetKeyboardState(keys);
  keys[VK_SHIFT] = down ? 0x80 : 0;
  ::SetKeyboardState(keys);
}

using Keyboard = MessageViewTest;

TEST_F(Keyboard, AReadWindowSwallowsTypingAndShiftTabStillMovesBack) {
  NewView(kReadKind, "kept");
  view->SendMessage(WM_CHAR, 'x');
  view->SendMessage(WM_CHAR, '\t');
  EXPECT_STREQ(TextOf(*view), "kept");
  // The plain tab must not have moved the focus; this also makes the single backward move expected
  // below the work of Shift+Tab alone.
  EXPECT_TRUE(host->moves.empty());
  PressShift(true);
  view->SendMessage(WM_CHAR, '\t');
  // Released before the checks so that Shift doesn't stay down for later input.
  PressShift(false);
  EXPECT_EQ(host->moves, std::vector<int>{kFocusBackward});
  EXPECT_TRUE(view->GetStyle() & ES_READONLY);
}

TEST_F(Keyboard, AComposeViewTakesCharactersAndPlainTabs) {
  NewView(kComposeKind);
  view->GetEditCtrl().SetReadOnly(TRUE);  // typing makes it writable again
  view->SendMessage(WM_CHAR, 'a');
  view->SendMessage(WM_CHAR, '\t');
  EXPECT_STREQ(TextOf(*view), "a\t");
  EXPECT_TRUE(host->moves.empty());
}

using EditRouting = MessageViewTest;

// Each case gives the window kind, the place of the focus, and the text expected in the header
// field and in the body. In a signature window the paste reaches the body even with a header field
// focused.
TEST_F(EditRouting, PasteGoesToTheFocusedHeaderFieldOfComposeAndFormWindows) {
  struct Case {
    WORD kind;
    int focus;
    const char* field;
    const char* body;
  } cases[] = {
      {kComposeKind, kFirstHeader, "Ann", ""}, {kFormKind, kFirstHeader + 2, "Ann", ""},
      {kComposeKind, kViewFocus, "", "Ann"},   {kSignatureKind, kFirstHeader, "", "Ann"},
      {kReadKind, kViewFocus, "", ""},  // a read window takes no paste
  };
  for (const Case& c : cases) {
    PutOnClipboard("Ann");
    // A new view for each case: the later cases expect empty fields and bodies although earlier
    // ones pasted into them.
    NewView(c.kind);
    host->SetFocusId(c.focus);
    Send(ID_EDIT_PASTE);
    // Picks the field to inspect: focus kFirstHeader + 2 gives field 2. With the focus in the view
    // it falls back to field 0, to show that nothing landed there.
    int field = c.focus >= kFirstHeader && c.focus < kViewFocus ? c.focus - kFirstHeader : 0;
    EXPECT_STREQ(TextOf(host->fields[field]), c.field) << c.kind << " " << c.focus;
    EXPECT_STREQ(TextOf(*view), c.body) << c.kind << " " << c.focus;
  }
}

TEST_F(EditRouting, CopyInAReadWindowTakesTheFocusedHeaderFieldsSelection) {
  NewView(kReadKind, "body text");
  host->fields[1].SetWindowText("Subject line");
  // Characters 0 to 7 are "Subject". The view has no selection yet, so an enabled Copy can come
  // just from this field.
  host->fields[1].SetSel(0, 7);
  host->SetFocusId(kFirstHeader + 1);
  EXPECT_EQ(StateOf(ID_EDIT_COPY).enabled, 1);
  Send(ID_EDIT_COPY);
  EXPECT_EQ(ClipboardText(), "Subject");
  // The field keeps its selection, but with the focus in the view it no longer counts.
  host->SetFocusId(kViewFocus);
  EXPECT_EQ(StateOf(ID_EDIT_COPY).enabled, 0);  // nothing selected in the view
  view->GetEditCtrl().SetSel(0, 4);
  Send(ID_EDIT_COPY);
  EXPECT_EQ(ClipboardText(), "body");
}

TEST_F(EditRouting, CommandsAreEnabledByWindowKindAndFocus) {
  const UINT commands[] = {ID_EDIT_CUT,     ID_EDIT_PASTE, ID_INSERT_FROM_FILE,
                           ID_EDIT_REPLACE, ID_EDIT_FIND,  ID_EDIT_SELECT_ALL};
  struct Case {
    WORD kind;
    int focus;
    // In the order of commands[]: cut, paste, insert file, replace, find, select all. A read
    // window thus allows just the last two.
    int enabled[6];
  } cases[] = {
      {kReadKind, kViewFocus, {0, 0, 0, 0, 1, 1}},
      {kComposeKind, kViewFocus, {1, 1, 1, 1, 1, 1}},
      {kComposeKind, kFirstHeader, {0, 1, 0, 0, 0, 0}},  // the To field is empty: nothing to cut
      {kSignatureKind, kViewFocus, {1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    NewView(c.kind, "some text");
    // Four characters are selected so that Cut is not disabled merely for want of a selection in
    // the view.
    view->GetEditCtrl().SetSel(0, 4);
    host->SetFocusId(c.focus);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(StateOf(commands[i]).enabled, c.enabled[i]) << c.kind << " " << c.focus << " command " << commands[i];
  }
}

TEST_F(EditRouting, SelectAllAndDeselectAll) {
  NewView(kReadKind, "all of it");
  Send(ID_EDIT_SELECT_ALL);
  int start, end;
  view->GetEditCtrl().GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 9);
  Send(ID_DESELECT_ALL);
  view->GetEditCtrl().GetSel(start, end);
  // Compares the two ends with each other, so the test leaves open where the caret ends up.
  EXPECT_EQ(start, end);
}

using WordWrap = MessageViewTest;

TEST_F(WordWrap, ToggleKeepsTextFontTabStopsFocusAndTheActiveView) {
  NewView(kComposeKind, "a long line\tof text");
  ASSERT_TRUE(view->IsWordWrap());  // the default wraps
  CFont font;
  font.CreateFont(20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New");
  view->SetFont(&font);
  // Tab stops are set in dialog units, four to an average character, so 12 is read back below as 3
  // characters.
  view->SetTabStops(12);
  view->SetFocus();
  // An edit control's wrapping is fixed when its window is created, so the toggle has to make a
  // new window. The old handle is kept to show that it was replaced and destroyed, while the view
  // object stays the same.
  HWND before = view->m_hWnd;
  Send(ID_WORD_WRAP);
  EXPECT_FALSE(view->IsWordWrap());
  EXPECT_NE(view->m_hWnd, before);
  EXPECT_FALSE(::IsWindow(before));
  EXPECT_STREQ(TextOf(*view), "a long line\tof text");
  // The same font handle is expected, not just an equal font: the new window must be given the one
  // set above.
  EXPECT_EQ(reinterpret_cast<HFONT>(view->SendMessage(WM_GETFONT)), static_cast<HFONT>(font));
  EXPECT_EQ(view->GetTabStops(), 3);
  EXPECT_EQ(::GetFocus(), view->m_hWnd);
  EXPECT_EQ(host->GetActiveView(), view);
  EXPECT_EQ(host->wrapsRecorded, std::vector<BOOL>{FALSE});  // a compose window records it
  EXPECT_EQ(StateOf(ID_WORD_WRAP).checked, 0);
  EXPECT_FALSE(view->SetWordWrap(FALSE));  // already so
  EXPECT_TRUE(view->SetWordWrap(TRUE));
  EXPECT_EQ(StateOf(ID_WORD_WRAP).checked, 1);
  // The view still works as the frame's view: commands reach it.
  Send(ID_EDIT_SELECT_ALL);
  int start, end;
  view->GetEditCtrl().GetSel(start, end);
  // The text has 19 characters, the tab counting as one.
  EXPECT_EQ(end, 19);
}

using Fonts = MessageViewTest;

TEST_F(Fonts, SetFontReplacesTheDisplayFontAndGivesItToTheHeaderFields) {
  NewView(kComposeKind, "text");
  modal::Script script;
  script.Loop("Font").Answer(IDOK, "Courier New");
  Send(ID_SET_FONT);
  EXPECT_EQ(script.Remaining(), "");
  LOGFONTA font = {};
  ASSERT_TRUE(view->DisplayFont().GetObject(sizeof font, &font));
  EXPECT_STREQ(font.lfFaceName, "Courier New");
  // The control uses the very handle that the view owns, so the view must not delete that font
  // while the control still shows it.
  EXPECT_EQ(reinterpret_cast<HFONT>(view->SendMessage(WM_GETFONT)), static_cast<HFONT>(view->DisplayFont()));
  EXPECT_STREQ(TheViewSettings.displayFont.lfFaceName, "Courier New");
  EXPECT_EQ(host->fontsApplied, std::vector<CFont*>{&view->DisplayFont()});
  // A second change: the control shows the new font, and the first one is gone.
  HGDIOBJ first = view->DisplayFont().m_hObject;
  script.Loop("Font").Answer(IDOK, "Arial");
  Send(ID_SET_FONT);
  EXPECT_NE(view->DisplayFont().m_hObject, first);
  // GetObjectType gives 0 for a handle that is no longer a GDI object, which shows that the
  // replaced font was deleted.
  EXPECT_EQ(::GetObjectType(first), 0u);
  WriteSetting("environment", "use_fixed_font", "1");
  script.Loop("Font").Answer(IDOK, "Arial");
  Send(ID_SET_FONT);
  // The count stays at the two earlier changes: with use_fixed_font on, the header fields are not
  // given the newly chosen font.
  EXPECT_EQ(host->fontsApplied.size(), 2u);
}

TEST_F(Fonts, SetPrinterFontWithoutAPrinterSaysSoAndChangesNothing) {
  NewView(kComposeKind);
  HGDIOBJ before = view->PrinterFont().m_hObject;
  modal::Script script;
  script.Box("Cannot get printer device defaults.").Press(IDOK);
  Send(ID_SET_PRINTER_FONT);
  EXPECT_EQ(script.Remaining(), "");
  // An unchanged handle shows that the font was not even built anew.
  EXPECT_EQ(view->PrinterFont().m_hObject, before);
}

using ViewSettingsFile = MessageViewTest;

TEST_F(ViewSettingsFile, AFreshFileGivesTheDefaultsAndASystemPrinterFontOfHeight40) {
  EXPECT_EQ(TheViewSettings.wordWrap, 1);
  // In dialog units: 32 / 4 is 8 characters, the width offered when the tab stops are asked for.
  EXPECT_EQ(TheViewSettings.tabStops, 32);
  EXPECT_EQ(TheViewSettings.displayFont.lfHeight, 10);
  EXPECT_STREQ(TheViewSettings.displayFont.lfFaceName, "System");
  EXPECT_EQ(TheViewSettings.displayFont.lfPitchAndFamily, 1);
  EXPECT_EQ(TheViewSettings.printerFont.lfHeight, 40);
  NewView(kReadKind);
  LOGFONTA font = {};
  ASSERT_TRUE(view->PrinterFont().GetObject(sizeof font, &font));
  EXPECT_EQ(font.lfHeight, 40);
  EXPECT_EQ(StateOf(ID_SET_PRINTER_FONT).checked, 1);
  EXPECT_EQ(StateOf(ID_MIRROR_DISPLAY_FONT).checked, 0);
}

TEST_F(ViewSettingsFile, MirrorDisplayFontThenExitStoresHeight0AndTheNextStartHasNoPrinterFont) {
  NewView(kComposeKind);
  Send(ID_MIRROR_DISPLAY_FONT);
  EXPECT_EQ(view->PrinterFont().m_hObject, nullptr);
  EXPECT_EQ(StateOf(ID_MIRROR_DISPLAY_FONT).checked, 1);
  CFrameView::SaveSettings();
  // Height 0 is how the file records that there is no printer font of its own.
  EXPECT_EQ(ReadSetting("PrintFont", "Height"), "0");
  EXPECT_EQ(ReadSetting("PrintFont", "FaceName"), "(none)");  // a height of 0 writes nothing else
  EXPECT_EQ(ReadSetting("QuillanFont", "Height"), "(none)");  // unchanged: not written
  // Forgets the values in memory, so what LoadSettings gives next must come from the file.
  TheViewSettings = ViewSettings();
  CFrameView::LoadSettings();
  EXPECT_EQ(TheViewSettings.printerFont.lfHeight, 0);
  NewView(kComposeKind);
  EXPECT_EQ(view->PrinterFont().m_hObject, nullptr);
}

TEST_F(ViewSettingsFile, SavingWritesOnlyWhatChangedAndNothingBeforeLoading) {
  WriteSetting("QuillanFont", "Height", "14");
  WriteSetting("QuillanFont", "FaceName", "Arial With A Face Name Longer Than Thirty-One");
  TheViewSettings = ViewSettings();
  CFrameView::SaveSettings();  // not loaded: nothing
  EXPECT_EQ(ReadSetting("Settings", "TabStops"), "(none)");
  CFrameView::LoadSettings();
  // A LOGFONT face name has room for 32 characters with the closing zero, so the longer name is
  // cut to its first 31.
  EXPECT_STREQ(TheViewSettings.displayFont.lfFaceName, "Arial With A Face Name Longer T");
  TheViewSettings.tabStops = 20;
  // One member of the font is changed, so Weight is written while the untouched Italic stays out
  // of the file.
  TheViewSettings.displayFont.lfWeight = 700;
  CFrameView::SaveSettings();
  EXPECT_EQ(ReadSetting("Settings", "TabStops"), "20");
  EXPECT_EQ(ReadSetting("QuillanFont", "Weight"), "700");
  EXPECT_EQ(ReadSetting("QuillanFont", "Italic"), "(none)");
  EXPECT_EQ(ReadSetting("Settings", "WordWrap"), "(none)");  // never written back
}

TEST_F(ViewSettingsFile, SetTabStopsAsksThroughTheProgramsDialogAndNewViewsTakeTheWidth) {
  NewView(kComposeKind);
  EXPECT_EQ(StateOf(ID_SET_TAB_STOPS).enabled, 0);  // no dialog in the program
  // Static so that the lambda can set it without a capture.
  static int asked;
  ViewServices.askTabStops = [](CWnd*, int characters) {
    asked = characters;
    return 4;
  };
  EXPECT_EQ(StateOf(ID_SET_TAB_STOPS).enabled, 1);
  Send(ID_SET_TAB_STOPS);
  EXPECT_EQ(asked, 8);
  EXPECT_EQ(view->GetTabStops(), 4);
  // The answer of 4 characters is stored as 4 * 4 = 16 dialog units, and a view made later reads
  // it back as 4.
  EXPECT_EQ(TheViewSettings.tabStops, 16);
  NewView(kReadKind);
  EXPECT_EQ(view->GetTabStops(), 4);
}

}  // namespace

namespace {

using Find = MessageViewTest;

TEST_F(Find, FindWorksInAReadWindowsText) {
  NewView(kReadKind, "Dear Ann, lunch at one? Ann");
  // The search starts from the selection, so the caret is put before the text.
  view->GetEditCtrl().SetSel(0, 0);
  Send(ID_EDIT_FIND);
  // The Find dialog is modeless: the command returns with it open, so the test works its controls
  // directly instead of using a script.
  HWND dialog = CEditView::GetFindReplaceDialog();
  ASSERT_NE(dialog, nullptr);
  ::SetDlgItemTextA(dialog, edt1, "lunch");
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  int start, end;
  view->GetEditCtrl().GetSel(start, end);
  // "Dear Ann, " is 10 characters long and "lunch" 5, so the match is selected from 10 to 15.
  EXPECT_EQ(start, 10);
  EXPECT_EQ(end, 15);
  EXPECT_EQ(StateOf(ID_EDIT_REPEAT).enabled, 1);
  ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace
