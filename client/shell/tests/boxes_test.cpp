// Each of the client's box routines: text, caption and type, and what it answers.
#include "boxes.h"
#include "client_program.h"
#include "resource.h"

namespace {

using Boxes = ClientProgram;

TEST_F(Boxes, FaultBoxesNameTheirModuleAndNumber) {
  // The answers are lined up before the calls, since a modal box keeps its caller waiting until
  // something presses a button.
  modal::Script script;
  script.Box("Failed to create requested font").Caption("Warning 6, in module Mainwin").Type(0x2030).Press(IDOK);
  script.Box("Can't Open New Window").Caption("Error 7, in module Mainwin").Type(0x2010).Press(IDOK);
  script.Box("Composed at run time").Caption("Error 3, in module ").Type(0x2010).Press(IDOK);
  script.Box("Ready").Caption("Error 51, in module Utils").Press(IDOK);
  WarningBox(IDS_FONT_FAILED, IDS_MODULE_MAINWIN, 6);
  ErrorBox(IDS_CANT_OPEN_WINDOW, IDS_MODULE_MAINWIN, 7);
  ErrorBoxText("Composed at run time", IDS_MODULE_ATTACHMENTS, 3);  // a module without a name
  ErrorBox(IDS_READY, IDS_MODULE_UTILS, 51);
  EXPECT_EQ(script.Remaining(), "");
  // The first argument picks the word, true for Error and false for Warning. A module string that
  // is empty leaves the text ending after "in module ", with the trailing space kept.
  EXPECT_STREQ(FaultCaption(true, IDS_MODULE_ATTACHMENTS, 3), "Error 3, in module ");
  EXPECT_STREQ(FaultCaption(false, IDS_MODULE_APPLICATION, 1), "Warning 1, in module Quillanv2");
}

TEST_F(Boxes, QuestionsAndNotesCarryTheProgramTitle) {
  modal::Script script;
  script.Box("Mail Corvan Is Already Running").Caption("Mail Corvan").Type(0x2021).Press(IDCANCEL);
  script.Box("Asked").Caption("Mail Corvan").Type(0x2021).Press(IDOK);
  script.Box("Please Wait").Caption("Mail Corvan").Type(MB_ICONINFORMATION).Press(IDOK);
  script.Dialog("CONFIRM_BOX").Press(IDOK);
  script.Dialog("CONFIRM_BOX").Press(IDCANCEL);
  EXPECT_EQ(ConfirmBox(IDS_ALREADY_RUNNING), IDCANCEL);
  EXPECT_EQ(ConfirmBoxText("Asked"), IDOK);
  InfoBox(IDS_PLEASE_WAIT);
  // The dialog answers with the number of the button pressed, 1 for IDOK and 2 for IDCANCEL, so
  // callers must compare and not treat the result as a truth value.
  EXPECT_EQ(ConfirmDialog(IDS_UNSAVED_WINDOWS, 100, 100), 1);
  // A position such as -50, 99999 lies outside any ordinary screen; the dialog must still come up
  // and answer.
  EXPECT_EQ(ConfirmDialog(IDS_READY, -50, 99999), 2);
  EXPECT_EQ(script.Remaining(), "");
}

}  // namespace
