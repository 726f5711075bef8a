// The chooser of signatures, forms and the message store over the user's folder, and the file checks of the
// signature and form windows.
#include <fstream>

#include "dialog_fixture.h"
#include "file_checks.h"
#include "option_commands.h"
#include "resource.h"
#include "selection_dialog.h"

namespace {

using FileChoosers = DialogTest;

// True for folders and hidden files as well, as only the attributes are asked for.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void Write(const std::string& path) { std::ofstream(path) << "-- \r\nAnne\r\n"; }

void Signatures() {
  COptionCommands commands;
  commands.OnSignatures();
}

TEST_F(FileChoosers, WithoutSignatureFilesNoneIsTheDefaultAndCannotBeEditedOrDeleted) {
  CSelectionDlg shown(CSelectionDlg::kSignatures);
  ASSERT_TRUE(shown.Create("SELECTION_BOX"));
  // The star marks the current default, so with no signature files the only entry is also the
  // marked one.
  EXPECT_EQ(ListTexts(shown.m_hWnd, IDC_CHOOSER_LIST), std::vector<std::string>{"[None]*"});
  CString caption, use;
  shown.GetWindowText(caption);
  shown.GetDlgItemText(IDC_CHOOSER_USE, use);
  EXPECT_STREQ(caption, "Select a Signature");
  EXPECT_STREQ(use, "&Default");
  // This window was opened modeless just to look at its controls; it goes away before the scripted
  // modal run starts.
  shown.DestroyWindow();

  // A script lists the windows in the order they appear. Both refusals lead back to the chooser,
  // which is why SELECTION_BOX comes three times, and only the last press, on the default button,
  // ends it.
  modal::Script script;
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_EDIT);
  script.Box("Can't Edit This Signature").Caption("Warning 5, in module Dialogs").Press(IDOK);
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_DELETE);
  script.Box("Can't Delete This Signature").Caption("Warning 2, in module Dialogs").Press(IDOK);
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_USE);
  Signatures();
  EXPECT_EQ(script.Remaining(), "");
  // Choosing "[None]" still writes both keys, and the path key gets the user's folder in front of
  // the name although no such file exists.
  EXPECT_EQ(Key("default_compose_options", "default_signature_nameonly"), "[None]");
  EXPECT_EQ(Key("default_compose_options", "default_signature"), MailFile("[None]"));
}

TEST_F(FileChoosers, UsingASignatureMakesItTheDefaultAndDeletingTheDefaultResetsIt) {
  Write(MailFile("HOME.SIG"));
  Write(MailFile("WORK.SIG"));
  CreateDirectoryA(MailFile("DIR.SIG").c_str(), nullptr);  // not a file: not listed
  modal::Script script;
  // WORK.SIG is deliberately not the first file in the list, so a chooser that ignored the
  // selection would store another name.
  script.Dialog("SELECTION_BOX").Set(IDC_CHOOSER_LIST, "WORK.SIG").Press(IDC_CHOOSER_USE);
  Signatures();
  EXPECT_EQ(Key("default_compose_options", "default_signature_nameonly"), "WORK.SIG");
  EXPECT_EQ(Key("default_compose_options", "default_signature"), MailFile("WORK.SIG"));

  CSelectionDlg shown(CSelectionDlg::kSignatures);
  ASSERT_TRUE(shown.Create("SELECTION_BOX"));
  // The star has moved from "[None]" to the file just chosen, and the folder DIR.SIG is absent
  // despite its matching extension.
  EXPECT_EQ(ListTexts(shown.m_hWnd, IDC_CHOOSER_LIST), (std::vector<std::string>{"[None]", "HOME.SIG", "WORK.SIG*"}));
  shown.DestroyWindow();

  // The list now shows this entry as "WORK.SIG*", while the script names it without the star.
  script.Dialog("SELECTION_BOX").Set(IDC_CHOOSER_LIST, "WORK.SIG").Press(IDC_CHOOSER_DELETE);
  script.Box("Proceed With Deletion ?").Press(IDOK);
  // A confirmed deletion leads back to the chooser, so a further press is needed to close it.
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_CANCEL);
  CSelectionDlg chooser(CSelectionDlg::kSignatures);
  // 2 is IDCANCEL. changed_ is true all the same, because the file was already gone when the
  // chooser was cancelled; a caller cannot take Cancel to mean that nothing happened.
  EXPECT_EQ(chooser.DoModal(), 2);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(chooser.changed_);
  EXPECT_FALSE(Exists(MailFile("WORK.SIG")));
  EXPECT_TRUE(Exists(MailFile("HOME.SIG")));
  EXPECT_EQ(Key("default_compose_options", "default_signature_nameonly"), "<none>");
  EXPECT_EQ(Key("default_compose_options", "default_signature"), "<none>");

  // A deletion that is not confirmed deletes nothing; Edit names the file without a marker.
  script.Dialog("SELECTION_BOX").Set(IDC_CHOOSER_LIST, "HOME.SIG").Press(IDC_CHOOSER_DELETE);
  // Refusing the deletion also leads back to the chooser, where the next step presses Edit.
  script.Box("Proceed With Deletion ?").Press(IDCANCEL);
  script.Dialog("SELECTION_BOX").Set(IDC_CHOOSER_LIST, "HOME.SIG").Press(IDC_CHOOSER_EDIT);
  CSelectionDlg editor(CSelectionDlg::kSignatures);
  // Edit closes the chooser with a code of its own and leaves the full path in resultPath_; the
  // editing is left to the caller. changed_ stays false since the one deletion was refused.
  EXPECT_EQ(editor.DoModal(), CSelectionDlg::kEditChosen);
  EXPECT_STREQ(editor.resultPath_, MailFile("HOME.SIG").c_str());
  EXPECT_FALSE(editor.changed_);
  EXPECT_TRUE(Exists(MailFile("HOME.SIG")));
}

TEST_F(FileChoosers, DeletingAFormTakesItsHeaderFileAlong) {
  Write(MailFile("ORDER.FRM"));
  // Shares its base name with ORDER.FRM and is never selected by the script, so it can only
  // disappear together with the form.
  Write(MailFile("ORDER.fhr"));
  Write(MailFile("OTHER.FRM"));
  modal::Script script;
  script.Dialog("SELECTION_BOX").Set(IDC_CHOOSER_LIST, "ORDER.FRM").Press(IDC_CHOOSER_DELETE);
  script.Box("Proceed With Deletion ?").Press(IDOK);
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_NEW);
  CSelectionDlg chooser(CSelectionDlg::kForms);
  EXPECT_EQ(chooser.DoModal(), CSelectionDlg::kNewChosen);
  EXPECT_FALSE(Exists(MailFile("ORDER.FRM")));
  EXPECT_FALSE(Exists(MailFile("ORDER.fhr")));
  // The other form shows that the deletion goes by the selected name and not by the extension.
  EXPECT_TRUE(Exists(MailFile("OTHER.FRM")));
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(FileChoosers, TheStoreChooserOffersTheLocalStoreByItsProfileName) {
  modal::Script script;
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_CANCEL);
  // Cancel gives an empty string, which differs from "[None]", the answer further down when a
  // store is used that has no display name.
  EXPECT_STREQ(ChooseMessageStore(TheMainWindow, 10, 10), "");
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_DELETE);  // the button that reads "&Use"
  EXPECT_STREQ(ChooseMessageStore(TheMainWindow, 10, 10), "Local Message Store");  // the skeleton's name
  // The name comes from the user's profile at the time of the call: emptying DisplayName changes
  // the next answer to "[None]".
  ProfileKey("QuillanLocalMessageStore", "DisplayName", "");
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_DELETE);
  EXPECT_STREQ(ChooseMessageStore(TheMainWindow, 10, 10), "[None]");
  // Put back before the remaining checks, which expect the local store under its name again.
  ProfileKey("QuillanLocalMessageStore", "DisplayName", "Local Message Store");
  CSelectionDlg shown(CSelectionDlg::kMessageStores);
  ASSERT_TRUE(shown.Create("SELECTION_BOX"));
  CString use;
  shown.GetDlgItemText(IDC_CHOOSER_DELETE, use);
  EXPECT_STREQ(use, "&Use");
  // In store mode the usual default button is hidden and the delete button carries the "&Use"
  // label, so the script presses IDC_CHOOSER_DELETE to choose.
  EXPECT_FALSE(shown.GetDlgItem(IDC_CHOOSER_USE)->IsWindowVisible());
  shown.DestroyWindow();
  script.Dialog("SELECTION_BOX").Press(IDC_CHOOSER_DELETE);
  EXPECT_STREQ(ChooseMessageStore(TheMainWindow, 10, 10), "Local Message Store");
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(FileChoosers, TestPathRefusesDevicesFoldersAndHiddenFiles) {
  Write(MailFile("HOME.SIG"));
  Write(MailFile("SECRET.SIG"));
  SetFileAttributesA(MailFile("SECRET.SIG").c_str(), FILE_ATTRIBUTE_HIDDEN);
  struct Case {
    std::string path;
    WORD result;
  };
  // 0 means the path may be used, whether or not the file exists yet. Device names give 8 in
  // either case and also with an extension, since Windows reserves CON.SIG like CON. A hidden file
  // gives 18, an existing folder 4, and a file in a folder that does not exist 20.
  const Case cases[] = {
      {MailFile("HOME.SIG"), 0},    {MailFile("NEW.SIG"), 0}, {MailFile("CON.SIG"), 8},         {MailFile("nul"), 8},
      {MailFile("SECRET.SIG"), 18}, {folder_ + "anne", 4},    {MailFile("NOWHERE\\A.SIG"), 20},
  };
  for (const Case& c : cases) EXPECT_EQ(TestPath(c.path.c_str()), c.result) << c.path;
  EXPECT_FALSE(Exists(MailFile("NEW.SIG")));  // the test leaves no file behind
}

TEST_F(FileChoosers, ARefusedNameIsShownAsAWarningWhenAsked) {
  // The name is trimmed in place even though it is refused, so the caller's string changes either
  // way. No script is set up yet, because without kNameShowsWarning the refusal is only returned.
  CString name = "  A.TXTX ";
  EXPECT_EQ(ValidateFileName(name, kNameWithExtension), IDS_INVALID_EXTENSION);
  EXPECT_STREQ(name, "A.TXTX");
  modal::Script script;
  script.Box("No extension allowed")
      .Caption("Warning 54, in module Utils")
      .Type(MB_TASKMODAL | MB_ICONEXCLAMATION)
      .Press(IDOK);
  name = "WORK.SIG";
  // Without kNameWithExtension an extension is refused, here with the box as well as the returned
  // string identifier; the same name without ".SIG" then gives 0.
  EXPECT_EQ(ValidateFileName(name, kNameShowsWarning), IDS_NO_EXTENSION_ALLOWED);
  name = "WORK";
  EXPECT_EQ(ValidateFileName(name, kNameShowsWarning), 0u);
  EXPECT_EQ(script.Remaining(), "");
}

}  // namespace
