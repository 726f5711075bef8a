// The option dialogs read their section when they open and write it on OK only; the main window's option
// commands run them; the small name and search dialogs.
#include "compose_options_dialog.h"
#include "dialog_fixture.h"
#include "name_entry_dialogs.h"
#include "new_address_dialog.h"
#include "option_commands.h"
#include "option_dialogs.h"
#include "resource.h"
#include "search_text_dialog.h"
#include "settings_file.h"

namespace {

using OptionDialogs = DialogTest;

// The command through the option commands' message map, as the main window routes it.
void Command(UINT id) {
  // A new object for each command, so that what one run leaves for the next goes through the
  // settings file or the client's globals.
  COptionCommands commands;
  // With a null handler argument OnCmdMsg runs the handler instead of only looking it up, so the
  // call returns after the scripted dialog has closed. A failed assertion leaves this helper only;
  // the test itself goes on.
  ASSERT_TRUE(commands.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
}

TEST_F(OptionDialogs, ReadOptionsKeepDefaultsAndWriteOnOkOnly) {
  modal::Script script;
  script.Dialog("READ_DEFAULTS").Set(IDC_SHOW_AS_FIELDS, "1").Press(IDCANCEL);
  Command(ID_READ_OPTIONS);
  // The whole section must be missing: Cancel drops the changed box, and opening the dialog has
  // not written the defaults either.
  EXPECT_EQ(SettingsText().find("[read_defaults]"), std::string::npos);
  // OK without a change writes the defaults out, which makes them visible to the checks that
  // follow.
  script.Dialog("READ_DEFAULTS").Press(IDOK);
  Command(ID_READ_OPTIONS);
  EXPECT_EQ(Key("read_defaults", "show_as_fields"), "0");
  EXPECT_EQ(Key("read_defaults", "show_as_editbox"), "0");
  EXPECT_EQ(Key("read_defaults", "show_whole_header"), "1");
  EXPECT_EQ(Key("read_defaults", "use_wordwrap"), "0");
  script.Dialog("READ_DEFAULTS").Set(IDC_SHOW_AS_FIELDS, "1").Set(IDC_USE_WORDWRAP, "1").Press(IDOK);
  Command(ID_READ_OPTIONS);
  EXPECT_EQ(Key("read_defaults", "show_as_fields"), "1");
  // Checking "show as fields" took the place of "show whole header", which was 1 after the
  // previous OK: the ways of showing a message exclude each other.
  EXPECT_EQ(Key("read_defaults", "show_whole_header"), "0");
  EXPECT_EQ(Key("read_defaults", "use_wordwrap"), "1");
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(OptionDialogs, ReplyOptionsCheckTheFirstSetKindAndCutLongTexts) {
  // Two kinds are set at once, which the dialog itself would not write. `sender` is checked
  // because it is looked at before `all`, and OK then puts `all` back to 0.
  Setting("reply_defaults", "all", "1");
  Setting("reply_defaults", "sender", "1");
  // 120 characters fit into the 199 that ReadSettingString can return, so the cut to 99 found
  // below is made by the dialog and not by the settings file.
  Setting("reply_defaults", "include_marker", std::string(120, '>').c_str());
  modal::Script script;
  script.Dialog("REPLY_DEFAULTS").Set(IDC_BEGIN_INCLUDED, "--- Original ---").Press(IDOK);
  Command(ID_REPLY_OPTIONS);
  EXPECT_EQ(Key("reply_defaults", "sender"), "1");
  EXPECT_EQ(Key("reply_defaults", "all"), "0");
  EXPECT_EQ(Key("reply_defaults", "allinc"), "0");
  EXPECT_EQ(Key("reply_defaults", "include_marker"), std::string(99, '>'));
  EXPECT_EQ(Key("reply_defaults", "begin_included_text"), "--- Original ---");
  EXPECT_EQ(Key("reply_defaults", "end_included_text"), "");

  // With the two kinds ahead of it cleared, `allinc` is the first one set and is kept by OK.
  Setting("reply_defaults", "sender", "0");
  Setting("reply_defaults", "all", "0");
  Setting("reply_defaults", "allinc", "1");
  script.Dialog("REPLY_DEFAULTS").Press(IDOK);
  Command(ID_REPLY_OPTIONS);
  EXPECT_EQ(Key("reply_defaults", "allinc"), "1");
  EXPECT_EQ(Key("reply_defaults", "sender"), "0");

  // The forward dialog uses the same control identifiers but its own section, so the reply
  // section's closing text must still be empty afterwards.
  script.Dialog("FORWARD_DEFAULTS").Set(IDC_END_INCLUDED, "--- End ---").Press(IDOK);
  Command(ID_FORWARD_OPTIONS);
  EXPECT_EQ(Key("forward_defaults", "end_included_text"), "--- End ---");
  EXPECT_EQ(Key("reply_defaults", "end_included_text"), "");
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(OptionDialogs, EnvironmentWritesItsTwelveKeysAndSwitchesTheMapping) {
  modal::Script script;
  script.Dialog("ENVIRONMENT_DEFAULTS").Set(IDC_DRAG_COPY, "1").Set(IDC_USE_LOCAL_MAPPING, "1").Press(IDOK);
  Command(ID_ENVIRONMENT);
  EXPECT_EQ(script.Remaining(), "");
  // drag_default_copy and use_local_mapping are 1 because the script set them; the other values
  // show what OK writes when their controls are not touched.
  const std::pair<const char*, const char*> expected[] = {
      {"confirm_drag_operations", "1"}, {"drag_default_move", "0"}, {"drag_default_copy", "1"},
      {"stop_at_end_of_list", "0"},     {"deletion_prompt", "1"},   {"save_with_header", "0"},
      {"animate_new_mail", "1"},        {"animate_sent", "1"},      {"print_with_header", "0"},
      {"use_fixed_font", "1"},          {"use_local_mapping", "1"}, {"save_desktop", "0"}};
  for (const auto& key : expected) EXPECT_EQ(Key("environment", key.first), key.second) << key.first;
  // OK also changes the running client's switch, not just the stored key, and the second run below
  // turns it off in the same way.
  EXPECT_TRUE(LocalMappingOn);
  script.Dialog("ENVIRONMENT_DEFAULTS").Set(IDC_USE_LOCAL_MAPPING, "0").Press(IDOK);
  Command(ID_ENVIRONMENT);
  EXPECT_FALSE(LocalMappingOn);

  CEnvironmentDlg shown;
  ASSERT_TRUE(shown.Create("ENVIRONMENT_DEFAULTS"));
  // The control is disabled, so the user cannot change it, yet its key is among those written
  // above, with 0.
  EXPECT_FALSE(shown.GetDlgItem(IDC_SAVE_DESKTOP)->IsWindowEnabled());
  shown.DestroyWindow();
}

TEST_F(OptionDialogs, OptionDialogsOpenBesideTheMainWindowAndHelpNamesTheirContext) {
  CRect frame;
  TheMainWindow->GetWindowRect(frame);
  CReadOptionsDlg dialog;
  // Screen coordinates, set before the window is created; the checks below find it at exactly this
  // place, since it fits on the screen there.
  dialog.x_ = frame.left + 280;
  dialog.y_ = frame.top + 22;
  ASSERT_TRUE(dialog.Create("READ_DEFAULTS"));
  CRect rect;
  dialog.GetWindowRect(rect);
  EXPECT_EQ(rect.left, frame.left + 280);
  EXPECT_EQ(rect.top, frame.top + 22);
  // The bare control identifier stands for a click, as BN_CLICKED is zero in the high word. The
  // help call is recorded by the test's shell and not carried out, so its context number and file
  // can be compared.
  dialog.SendMessage(WM_COMMAND, IDC_HELP_BUTTON);
  EXPECT_NE(ShellApp().helpCalls.find(std::to_string(HELP_CONTEXT) + ":824 CORVAN.HLP"), std::string::npos)
      << ShellApp().helpCalls;
  dialog.DestroyWindow();

  CReadOptionsDlg offScreen;
  // Places the dialog beyond the right edge and above the top. It is moved just far enough back:
  // on a screen 1920 wide, x 2420 becomes 1920 less the dialog's width, and y -300 becomes 0.
  offScreen.x_ = GetSystemMetrics(SM_CXSCREEN) + 500;
  offScreen.y_ = -300;
  ASSERT_TRUE(offScreen.Create("READ_DEFAULTS"));
  offScreen.GetWindowRect(rect);
  EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(rect.top, 0);
  offScreen.DestroyWindow();
}

TEST_F(OptionDialogs, ComposeWidthMustBeANumberAboveTwentyFourAndAboveSeventyIsAsked) {
  struct Case {
    const char* width;
    const char* box;  // the box the width gives, or none
    int answer;
    bool closes;
  };
  // The edges of the rule are tried from both sides: 24 is refused and 25 accepted, 70 passes
  // silently and 71 asks first. An empty field gets the message about size, while "7a" gets the
  // one about numbers and is not read as 7.
  const Case cases[] = {
      {"25", nullptr, 0, true},
      {"70", nullptr, 0, true},
      {"71", "Using a value of larger than 70 for the Default Width may cause display problems", IDOK, true},
      {"71", "Using a value of larger than 70", IDCANCEL, false},
      {"24", "Please enter a number larger than 25 for the Default Width.", IDOK, false},
      {"", "Please enter a number larger than 25 for the Default Width.", IDOK, false},
      {"7a", "Please enter a number for the Default Width.", IDOK, false},
  };
  for (const Case& c : cases) {
    // Reset for each case, so that a width accepted earlier, such as 71, cannot be mistaken for
    // one the refused dialog wrote.
    Setting("default_compose_options", "max_columns", "70");
    modal::Script script;
    script.Dialog("COMPOSE_DEFAULTS").Set(IDC_DEFAULT_WIDTH, c.width).Press(IDOK);
    if (c.box) script.Box(c.box).Press(c.answer);
    // After a refusal, or after Cancel in the question, the dialog is still open and needs its own
    // Cancel, which writes nothing.
    if (!c.closes) script.Dialog("COMPOSE_DEFAULTS").Press(IDCANCEL);
    Command(ID_COMPOSE_OPTIONS);
    EXPECT_EQ(script.Remaining(), "") << c.width;
    // An accepted width is stored as typed; a refused one leaves the 70 from the start of the
    // case.
    EXPECT_EQ(Key("default_compose_options", "max_columns"), c.closes ? c.width : "70") << c.width;
  }
}

TEST_F(OptionDialogs, ComposeOptionsFlagsWordWrapAndPerMessageSections) {
  modal::Script script;
  script.Dialog("COMPOSE_DEFAULTS")
      .Set(IDC_USE_WORDWRAP, "0")
      .Set(IDC_HIGH_PRIORITY, "1")
      .Set(IDC_BCC_FIELD, "carl@example.com")
      .Press(IDOK);
  Command(ID_COMPOSE_OPTIONS);
  const char* section = "default_compose_options";
  EXPECT_EQ(Key(section, "use_wordwrap"), "0");
  EXPECT_EQ(Key(section, "force_hard_returns"), "0");  // unchecking word wrap clears it
  EXPECT_EQ(Key(section, "high_priority"), "1");
  // The priorities exclude each other, so choosing high stores 0 for medium.
  EXPECT_EQ(Key(section, "medium_priority"), "0");
  EXPECT_EQ(Key(section, "bcc_field"), "carl@example.com");
  EXPECT_EQ(Key(section, "delivery_receipt"), "0");
  EXPECT_EQ(Key(section, "resize_warnings"), "1");

  // Per message: read from the defaults, written to the message's own section.
  CComposeOptionsDlg shown(CComposeOptionsDlg::kPerMessage);
  // The address stored by the run above appears here, which proves that the values come from the
  // default section.
  ASSERT_TRUE(shown.Create("COMPOSE_DEFAULTS"));
  CString caption, bcc;
  shown.GetWindowText(caption);
  shown.GetDlgItemText(IDC_BCC_FIELD, bcc);
  EXPECT_STREQ(caption, "Local Compose Options");
  EXPECT_STREQ(bcc, "carl@example.com");
  // Hidden for a single message, and the width is disabled; forced hard returns can still be
  // chosen although word wrap is off in the defaults.
  EXPECT_FALSE(shown.GetDlgItem(IDC_USE_WORDWRAP)->IsWindowVisible());
  EXPECT_FALSE(shown.GetDlgItem(IDC_DEFAULT_WIDTH)->IsWindowEnabled());
  EXPECT_TRUE(shown.GetDlgItem(IDC_FORCE_HARD_RETURNS)->IsWindowEnabled());
  shown.DestroyWindow();

  script.Dialog("COMPOSE_DEFAULTS").Set(IDC_READ_RECEIPT, "1").Press(IDOK);
  CComposeOptionsDlg perMessage(CComposeOptionsDlg::kPerMessage);
  EXPECT_EQ(perMessage.DoModal(), 1);
  EXPECT_EQ(Key("temp_compose_options", "read_receipt"), "1");
  // The address was not touched in this run: OK copies the complete set of values into the
  // message's section, not only the changed ones.
  EXPECT_EQ(Key("temp_compose_options", "bcc_field"), "carl@example.com");
  // The defaults must stay as they were when options are set for one message.
  EXPECT_EQ(Key(section, "read_receipt"), "0");

  CComposeOptionsDlg again(CComposeOptionsDlg::kPerMessage);
  again.perMessageChoice_ = 0;  // the message's own section this time
  ASSERT_TRUE(again.Create("COMPOSE_DEFAULTS"));
  // The receipt is 1 in the message's section and 0 in the defaults, so the checked box tells
  // which of the two was read.
  EXPECT_EQ(again.IsDlgButtonChecked(IDC_READ_RECEIPT), 1u);
  again.DestroyWindow();
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(OptionDialogs, NameEntryRenameAndSearch) {
  modal::Script script;
  // 90 characters go in and 79 come out: longer names are cut without a message.
  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, std::string(90, 'N')).Press(IDOK);
  CDataEntryDlg entry(IDS_SAVE_TO_FOLDER, 0, 777);
  EXPECT_EQ(entry.DoModal(), 1);
  EXPECT_EQ(entry.text_.str(), std::string(79, 'N'));
  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "Work").Press(IDCANCEL);
  // The same object is run a second time. Cancel leaves text_ empty, neither the earlier 79
  // letters nor the "Work" typed before cancelling, so a caller cannot pick up an old name.
  EXPECT_EQ(entry.DoModal(), 2);
  EXPECT_STREQ(entry.text_, "");

  CRenameFolderDlg rename;
  // move_ turns the rename window into "Move Folder"; like oldName_ it is set before the window is
  // created.
  rename.move_ = TRUE;
  rename.oldName_ = "\\MAIL";
  ASSERT_TRUE(rename.Create("RENAMEFOLDER"));
  CString caption, from;
  rename.GetWindowText(caption);
  rename.GetDlgItemText(IDC_RENAME_FROM, from);
  EXPECT_STREQ(caption, "Move Folder");
  EXPECT_STREQ(from, "\\MAIL");
  rename.DestroyWindow();

  CSearchTextDlg shown;
  ASSERT_TRUE(shown.Create("SEARCHTEXT"));
  EXPECT_EQ(shown.IsDlgButtonChecked(IDC_SEARCH_SUBJECT), 1u);  // none of the keys set
  shown.DestroyWindow();
  script.Dialog("SEARCHTEXT")
      .Set(IDC_SEARCH_BODY, "1")
      .Set(IDC_SEARCH_CASE, "1")
      .Set(IDC_SEARCH_TEXT, "invoice")
      .Press(IDOK);
  CSearchTextDlg search;
  EXPECT_EQ(search.DoModal(), 1);
  // 2 is the value for a search in the body. The choice is also kept in the settings, where body
  // becomes 1 and subject, checked by default before, becomes 0.
  EXPECT_EQ(search.kind_, 2);
  EXPECT_TRUE(search.caseSensitive_);
  EXPECT_STREQ(search.text_, "invoice");
  EXPECT_EQ(Key("message_search", "body"), "1");
  EXPECT_EQ(Key("message_search", "subject"), "0");
  EXPECT_EQ(Key("message_search", "case_sensitive"), "1");
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(OptionDialogs, ANameNotFoundIsAddedOrUsedOnceItsAddressPasses) {
  modal::Script script;
  script.Dialog(IDD_NEW_ADDRESS).Set(IDC_NEW_ADDRESS_NAME, "Bob").Set(IDC_NEW_ADDRESS_ADDRESS, "bob").Press(IDOK);
  // Yes goes back to the entry, and the next step corrects the address only: the name typed before
  // is not entered again. The dialog then closes with kAddName.
  script.Box("No '@' character").Caption("New Address Book Entry").Type(MB_YESNO).Press(IDYES);
  script.Dialog(IDD_NEW_ADDRESS).Set(IDC_NEW_ADDRESS_ADDRESS, "bob@example.com").Press(IDOK);
  CNewAddressDlg add;
  EXPECT_EQ(add.DoModal(), CNewAddressDlg::kAddName);
  EXPECT_STREQ(add.address_, "bob@example.com");

  script.Dialog(IDD_NEW_ADDRESS).Set(IDC_NEW_ADDRESS_NAME, "Bob").Set(IDC_NEW_ADDRESS_ADDRESS, "bob").Press(IDC_USE_IT);
  // The same check runs for this button under a different caption. No keeps the address as typed,
  // so "bob" is handed to the caller without an '@'.
  script.Box("No '@' character").Caption("New Address Entry").Press(IDNO);  // accepted as it is
  CNewAddressDlg use;
  EXPECT_EQ(use.DoModal(), CNewAddressDlg::kUseIt);
  EXPECT_STREQ(use.address_, "bob");

  // The address has its '@', so only the final dot is at fault. This box offers OK alone, which
  // means the address cannot be accepted as it is.
  script.Dialog(IDD_NEW_ADDRESS).Set(IDC_NEW_ADDRESS_ADDRESS, "bob@example.com.").Press(IDC_USE_IT);
  script.Box("Email address shouldn't finish with '.' character").Type(MB_OK | MB_ICONEXCLAMATION).Press(IDOK);
  // The dialog is still open after the refusal, and Cancel is what finally ends it.
  script.Dialog(IDD_NEW_ADDRESS).Press(IDCANCEL);
  CNewAddressDlg refused;
  EXPECT_EQ(refused.DoModal(), IDCANCEL);
  EXPECT_EQ(script.Remaining(), "");
}

}  // namespace
