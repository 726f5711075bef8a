// The folder lists over the store's real hierarchy: finding a folder by its whole name, the folder chooser in
// its modes, and the compose options' save folder.
#include "compose_options_dialog.h"
#include "dialog_fixture.h"
#include "folder_lists.h"
#include "folder_select_dialog.h"
#include "resource.h"
#include "settings_file.h"

namespace {

using FolderChoosers = DialogTest;

TEST_F(FolderChoosers, ChooseFolderMatchesTheWholeNameInAnyCase) {
  // The name begins with "SENT", so a search by prefix could confuse it with the folder SENT; the
  // two identifiers are compared below to rule that out.
  MakeFolder("SENTOLD");
  MakeFolder("MAIL");
  MakeFolder("OLD", "MAIL");
  CEntryID sent, sentOld, again;
  ASSERT_EQ(ChooseFolder("SENT", sent), 0);
  ASSERT_EQ(ChooseFolder("SENTOLD", sentOld), 0);
  EXPECT_TRUE(sent.Differs(sentOld.Length(), sentOld.Bytes()));
  ASSERT_EQ(ChooseFolder("sent", again), 0);
  EXPECT_TRUE(sent.IsEqual(again.Length(), again.Bytes()));
  CString name;
  // Going back from the identifier to the name shows that the folder found is SENT itself and not
  // merely one that differs from SENTOLD.
  ASSERT_EQ(GetEntryDisplayName(sent.Length(), sent.Bytes(), name), 0);
  EXPECT_STREQ(name, "SENT");
  // "SEN" begins both SENT and SENTOLD, yet a partial name finds nothing.
  EXPECT_EQ(ChooseFolder("SEN", again), MAPI_E_NOT_FOUND);
  EXPECT_EQ(ChooseFolder("OLD", again), MAPI_E_NOT_FOUND);  // a folder inside another shows indented
  EXPECT_TRUE(DefaultSaveFolder().IsEqual(sent.Length(), sent.Bytes()));
}

TEST_F(FolderChoosers, FilingShowsTheTreeIndentedAndGivesThePathAndTheKeptSwitches) {
  MakeFolder("MAIL");
  MakeFolder("OLD", "MAIL");
  // Set before the dialog is created, so that the checked box further down must come from the
  // settings file.
  Setting("folder_select", "move_message", "1");
  CFolderSelectDlg shown(CFolderSelectDlg::kFileMessages);
  ASSERT_TRUE(shown.Create("SELECT_FOLDER"));
  std::vector<std::string> texts = ListTexts(shown.m_hWnd, IDC_CHOOSER_LIST);
  std::sort(texts.begin(), texts.end());  // the store lists siblings in an order of its own
  // Three folders come with the store and two were made above. The two spaces in front of OLD show
  // its depth below MAIL, and they sort before letters, which puts it first.
  EXPECT_EQ(texts, (std::vector<std::string>{"  OLD", "IN-TRAY", "MAIL", "OUT-TRAY", "SENT"}));
  // The hidden list holds as many entries as the visible one, five here.
  EXPECT_EQ(ListTexts(shown.m_hWnd, IDC_HIDDEN_FOLDER_NAMES).size(), 5u);
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(shown.m_hWnd, IDC_HIDDEN_FOLDER_NAMES)));
  CString caption;
  shown.GetWindowText(caption);
  EXPECT_STREQ(caption, "Save To Folder");
  EXPECT_EQ(shown.IsDlgButtonChecked(IDC_MOVE_MESSAGES), 1u);
  shown.DestroyWindow();

  modal::Script script;
  // The entry is selected by its list text, so the indentation is part of the name given here.
  script.Dialog("SELECT_FOLDER").Set(IDC_CHOOSER_LIST, "  OLD").Set(IDC_CLOSE_AFTER_FILING, "1").Press(IDOK);
  CFolderSelectDlg chooser(CFolderSelectDlg::kFileMessages);
  ASSERT_EQ(chooser.DoModal(), 1);
  EXPECT_EQ(script.Remaining(), "");
  // The path is put together from the folder and its parent, while chosenText_ keeps the indented
  // list text as it was shown.
  EXPECT_STREQ(chooser.chosenPath_, "\\MAIL\\OLD");
  EXPECT_STREQ(chooser.chosenText_, "  OLD");
  // The two switches come from different places: move_ from the setting written above,
  // closeAfterFiling_ from the script's click, which OK also stores in the settings file.
  EXPECT_TRUE(chooser.move_ && chooser.closeAfterFiling_);
  EXPECT_EQ(Key("folder_select", "close_after_filing"), "1");
  CString name;
  ASSERT_EQ(GetEntryDisplayName(chooser.chosenId_.Length(), chooser.chosenId_.Bytes(), name), 0);
  EXPECT_STREQ(name, "OLD");
}

TEST_F(FolderChoosers, TheSaveFolderChooserRefusesTheTraysAndMovingNamesTheFolder) {
  modal::Script script;
  script.Dialog("SELECT_FOLDER").Set(IDC_CHOOSER_LIST, "OUT-TRAY").Press(IDOK);
  // The refusal leaves the chooser open, so the next step can choose SENT in it; DoModal returns
  // only once, with 1.
  script.Box("You cannot save messages to the IN-TRAY or OUT-TRAY").Caption("Compose defaults").Type(MB_OK).Press(IDOK);
  script.Dialog("SELECT_FOLDER").Set(IDC_CHOOSER_LIST, "SENT").Press(IDOK);
  CFolderSelectDlg chooser(CFolderSelectDlg::kSaveFolderOption);
  EXPECT_EQ(chooser.DoModal(), 1);
  EXPECT_EQ(script.Remaining(), "");
  // Identifiers are compared as text, the form in which they are also stored in the settings.
  EXPECT_EQ(EntryIdText(chooser.chosenId_.Bytes(), chooser.chosenId_.Length()), FolderIdText("SENT"));

  CFolderSelectDlg mover(CFolderSelectDlg::kMoveFolder);
  // Filled in before the window is created, and shown in the From field straight away.
  mover.fromText_ = "\\MAIL";
  ASSERT_TRUE(mover.Create("MOVE_FOLDER"));
  CString caption, from;
  mover.GetWindowText(caption);
  mover.GetDlgItemText(IDC_FROM_FOLDER, from);
  EXPECT_STREQ(caption, "Move Folder");
  EXPECT_STREQ(from, "\\MAIL");
  mover.DestroyWindow();
}

TEST_F(FolderChoosers, WithoutAStoreTheListsStayEmptyAndOkChoosesNothing) {
  // Kept aside because the pointer must be back in place before the test goes on.
  LPMDB store = CurrentStore;
  CurrentStore = nullptr;
  modal::Script script;
  script.Box("No Message Store Open").Caption("Error 6, in module Dialogs").Press(IDOK);
  CFolderSelectDlg chooser(CFolderSelectDlg::kFileMessages);
  ASSERT_TRUE(chooser.Create("SELECT_FOLDER"));
  // Put back as soon as the window exists: the empty list checked below is therefore the one
  // filled without a store, and OK is tried with the store available again.
  CurrentStore = store;
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(ListTexts(chooser.m_hWnd, IDC_CHOOSER_LIST).empty());
  // Called directly because the window was created modeless. With nothing selected, resultIndex_
  // stays at -1.
  chooser.OnOK();
  EXPECT_EQ(chooser.resultIndex_, -1);
  chooser.DestroyWindow();
}

TEST_F(FolderChoosers, ComposeOptionsSaveToSentUnlessANamedFolderOrAChosenOneSaysOtherwise) {
  MakeFolder("MAIL");
  const char* section = "default_compose_options";
  // The folder kept by name is read once and replaced by its identifier; a name no folder has gives SENT.
  const std::pair<const char*, const char*> cases[] = {{nullptr, "SENT"}, {"mail", "MAIL"}, {"GONE", "SENT"}};
  // The cases build on each other. The first stores SENT's identifier; in the second the name
  // "mail" wins over that identifier and MAIL's is stored; in the third "GONE" matches no folder,
  // and SENT replaces MAIL. Reordering them would lose the proof that a name overrides a stored
  // identifier.
  for (const auto& c : cases) {
    if (c.first) Setting(section, "folder_name_to_save_to", c.first);
    modal::Script script;
    script.Dialog("COMPOSE_DEFAULTS").Press(IDOK);
    CComposeOptionsDlg dialog(CComposeOptionsDlg::kGlobal);
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(Key(section, "folder_id_to_save_to"), FolderIdText(c.second)) << (c.first ? c.first : "no name");
    // The name key is removed on OK, otherwise it would override the identifier again the next
    // time the dialog opens.
    EXPECT_EQ(Key(section, "folder_name_to_save_to"), "<none>");
  }
  // Not touched by the scripts, so these are the defaults that OK writes along with the folder.
  EXPECT_EQ(Key(section, "max_columns"), "70");
  EXPECT_EQ(Key(section, "auto_save"), "1");
  EXPECT_EQ(Key(section, "compress_message"), "0");
  Setting(section, "folder_id_to_save_to", "0000000401020304");  // no folder of this store
  {
    CComposeOptionsDlg dialog(CComposeOptionsDlg::kGlobal);
    ASSERT_TRUE(dialog.Create("COMPOSE_DEFAULTS"));
    CString shown;
    dialog.GetDlgItemText(IDC_SAVE_FOLDER_NAME, shown);
    // The unknown identifier falls back to SENT for display. The window is destroyed without OK,
    // so the text in the file stays as it is until the next block saves over it.
    EXPECT_STREQ(shown, "SENT");
    dialog.DestroyWindow();
  }
  {
    // Turning automatic saving off and on again asks for the folder.
    modal::Script script;
    // The chooser opens while the second Set is being carried out, before the press of OK,
    // although the script names it on the following line: steps for one window stay together, and
    // windows are listed in the order they open.
    script.Dialog("COMPOSE_DEFAULTS").Set(IDC_AUTO_SAVE, "0").Set(IDC_AUTO_SAVE, "1").Press(IDOK);
    script.Dialog("SELECT_FOLDER").Set(IDC_CHOOSER_LIST, "MAIL").Press(IDOK);
    CComposeOptionsDlg dialog(CComposeOptionsDlg::kGlobal);
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(Key(section, "folder_id_to_save_to"), FolderIdText("MAIL"));
  }
}

}  // namespace
