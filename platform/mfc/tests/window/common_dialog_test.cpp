/*
 * Drives the common dialogs and a popup menu without a user: a script is filled with answers
 * first, then the modal calls take them. An empty Remaining at the end shows that the expected
 * prompts really came up.
 */
#include "test_program.h"

namespace {

class CommonDialogs : public MdiProgram {};

TEST_F(CommonDialogs, EachAsksTheSeamAndTakesItsAnswer) {
  modal::Script script;
  script.Loop("Open").Answer(IDOK, "C:\\mail\\notes.txt");
  script.Loop("Save As").Answer(IDCANCEL, "");
  script.Loop("Font").Answer(IDOK, "Courier New");
  script.Loop("Print Setup").Answer(IDCANCEL, "");
  CFileDialog open(TRUE, "txt", nullptr, OFN_HIDEREADONLY, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_STREQ(open.GetPathName(), "C:\\mail\\notes.txt");
  EXPECT_STREQ(open.GetFileName(), "notes.txt");
  EXPECT_STREQ(open.GetFileTitle(), "notes");
  EXPECT_STREQ(open.GetFileExt(), "txt");
  // "Text Files (*.txt)" is 18 characters and its terminator one more, so the pattern starts at
  // 19.
  EXPECT_STREQ(open.m_ofn.lpstrFilter + 19, "*.txt");  // the bars became the terminators Windows wants
  CFileDialog save(FALSE);
  EXPECT_EQ(save.DoModal(), IDCANCEL);
  LOGFONTA initial = {};
  initial.lfHeight = -12;
  CFontDialog font(&initial, CF_SCREENFONTS | CF_FIXEDPITCHONLY);
  ASSERT_EQ(font.DoModal(), IDOK);
  EXPECT_STREQ(font.GetFaceName(), "Courier New");
  // The answer names just a face; the height is still the one from initial.
  EXPECT_EQ(font.m_lf.lfHeight, -12);
  frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_SETUP);  // the application's printer setup command
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(CommonDialogs, PopupMenuChoiceBecomesACommand) {
  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  popup.AppendMenu(MF_STRING, ID_CMD_MAIN, "Main");
  modal::Script script;
  script.Loop("popup menu").Answer(ID_CMD_MAIN, "");
  EXPECT_TRUE(popup.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, frame));
  // The menu choice arrives as a posted message, so the queue is pumped before the log is read.
  PumpPending();
  EXPECT_EQ(RouteLog(), "main:1004;");
}

}  // namespace
