// The task editor's real dialogs under Wine, answered through the modal seam, over task files in a folder of
// the test's own. The name entry, name check and folder chooser come from the option dialogs: here the seam's
// own-loop steps stand in for the entry and the chooser, and the check takes 1 to 8 letters and digits.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "client_state.h"
#include "modal.h"
#include "program_folder.h"
#include "resource.h"
#include "task_dialogs.h"
#include "task_services.h"
#include "tasks_dlg.h"

namespace {

// Matched by its title, or by the label when the title is 0, as the Resend action passes it. The
// text is cleared on Cancel.
bool EnterText(CWnd*, UINT titleId, UINT labelId, CString& text) {
  int button = 0;
  std::string answer;
  if (!modal::Intercept(TaskText(titleId ? titleId : labelId).c_str(), &button, &answer) || button != IDOK) {
    text = "";
    return false;
  }
  text = answer.c_str();
  return true;
}

// The editor only compares the result with 0, so any other value leads to the same "Invalid name"
// box.
UINT CheckName(CString& name) {
  const std::string& text = name.str();
  if (text.empty() || text.size() > 8) return 4414;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) return 4418;
  return 0;
}

bool ChooseFolder(CWnd*, CString& folder) {
  int button = 0;
  std::string answer;
  if (!modal::Intercept("Save To Folder", &button, &answer) || button != IDOK) return false;
  folder = answer.c_str();
  return true;
}

// Points the program's globals at the test before each run: the mail directory becomes the
// fixture's own folder, and the four services become the functions above plus a path test that
// accepts everything. gtest builds a new fixture per test, so folder_ is a new object and
// MailDirectory must be set from it again.
class TaskEditor : public testing::Test {
 protected:
  void SetUp() override {
    MailDirectory = folder_.path().c_str();
    TaskServices.enterText = EnterText;
    TaskServices.validateFileName = CheckName;
    TaskServices.testPath = [](const char*) { return 0; };
    TaskServices.chooseFolder = ChooseFolder;
  }
  std::string Path(const std::string& name) { return folder_.path() + name; }
  std::string ReadFile(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The temporary stream closes at the end of the statement, so the file is complete when a dialog
  // opens it.
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // Runs the dialog with the script; its steps must all be taken.
  INT_PTR Run(CTasksDlg& dialog, modal::Script& script) {
    INT_PTR result = dialog.DoModal();
    // Shows that no expected dialog or box failed to appear.
    EXPECT_EQ(script.Remaining(), "");
    return result;
  }

  ProgramFolder folder_{"tasks_"};
};

TEST_F(TaskEditor, ANewTaskIsSavedAndReadBackInEditMode) {
  {
    // The script is written in full before the dialog runs and ends with this block, ahead of the
    // second script.
    modal::Script script;
    script.Dialog("TASKS").Set(IDC_TASK_EVENTS, "New Mail").Press(IDC_TASK_SET_EVENT);
    script.Dialog("TASKS_CONFIRM_BOX").Press(IDOK);
    script.Dialog("TASKS").Set(IDC_TASK_MATCHES, "Sender").Press(IDC_TASK_ADD);
    script.Dialog("SPECIFY_SEARCH").Set(IDC_TASK_SEARCH_TEXT, "ann").Set(IDC_TASK_EQUAL_TO, "1").Press(IDOK);
    script.Dialog("TASKS").Set(IDC_TASK_MATCHES, "Date").Press(IDC_TASK_ADD);
    script.Dialog("SPECIFY_DATE")
        .Set(IDC_TASK_DAY, "29")
        .Set(IDC_TASK_MONTH, "February")
        .Set(IDC_TASK_YEAR, "2023")
        .Set(IDC_TASK_OR, "1")
        .Press(IDOK);
    script.Box("Invalid date entered").Caption("Warning 6").Press(IDOK);  // no 29 February in 2023
    // The refused dialog is still open with its day, month and Or choice, so the year alone is
    // corrected; 2024 is a leap year.
    script.Dialog("SPECIFY_DATE").Set(IDC_TASK_YEAR, "2024").Press(IDOK);
    script.Dialog("TASKS").Set(IDC_TASK_ACTIONS, "Save To Folder").Press(IDC_TASK_SET_ACTION);
    script.Loop("Save To Folder").Answer(IDOK, "\\MAIL\\OLD");
    // OnOK saves only with the focus on the OK button, hence the explicit Focus.
    script.Dialog("TASKS").Set(IDC_TASK_NAME, "RULE1").Focus(IDOK).Press(IDOK);
    CTasksDlg dialog;
    ASSERT_EQ(Run(dialog, script), IDOK);
    EXPECT_EQ(dialog.m_path.str(), Path("RULE1.tsk"));
  }
  std::string bytes = ReadFile("RULE1.tsk");
  // The size does not depend on the content: the empty task saved in a later test has 846 bytes
  // too.
  ASSERT_EQ(bytes.size(), 846u);
  EXPECT_EQ(bytes.substr(0, 6), "050021");

  modal::Script script;
  // Edit mode already has its path, so neither a name nor the replace question is expected.
  script.Dialog("TASKS").Focus(IDOK).Press(IDOK);
  CTasksDlg edit(nullptr, Path("RULE1.tsk").c_str());
  ASSERT_EQ(Run(edit, script), IDOK);
  const CTaskData& task = edit.m_task;
  EXPECT_EQ(task.eventText, "New Mail");
  EXPECT_EQ(task.actionText, "Save To Folder");
  EXPECT_EQ(task.actionParameter, "\\MAIL\\OLD");
  EXPECT_EQ(task.conditionCount, 2);
  EXPECT_EQ(task.conditions[0].label, "Sender");
  EXPECT_EQ(task.conditions[0].op, "Is Equal To");
  EXPECT_EQ(task.conditions[0].value, "ann");
  // The label carries the joining word and a leading space, which lets the summary run the
  // conditions together.
  EXPECT_EQ(task.conditions[1].label, " Or Date");
  EXPECT_EQ(task.conditions[1].op, "Is Equal To");
  EXPECT_EQ(task.conditions[1].value, "29 February 2024");
  EXPECT_EQ(TaskSummary(task),
            "On New Mail | When Sender Is Equal To \"ann\" Or Date Is Equal To \"29 February 2024\" | Save To Folder "
            "\\MAIL\\OLD");
  EXPECT_EQ(ReadFile("RULE1.tsk"), bytes);  // saved again in place, unchanged
}

// Enter runs the button of the list that has the focus and saves only on the OK button.
TEST_F(TaskEditor, EnterActsOnTheFocusedControl) {
  modal::Script script;
  script.Dialog("TASKS").Set(IDC_TASK_EVENTS, "Time Period").Focus(IDC_TASK_EVENTS).Press(IDOK);
  script.Dialog("SPECIFY_TIME").Set(IDC_TASK_MINUTES, "15").Press(IDOK);
  script.Dialog("TASKS").Press(IDC_TASK_ACTIVATE);  // disabled for users: only user tasks would run
  script.Box("Only User Tasks supported at present").Press(IDOK);
  script.Dialog("TASKS").Set(IDC_TASK_ACTIONS, "Call .EXE").Focus(IDC_TASK_ACTIONS).Press(IDOK);
  script.Dialog("SPECIFY_DLLEXE").Set(IDC_TASK_PATH, Path("MISSING.EXE")).Press(IDOK);
  script.Box("File not found").Caption("Warning 5").Press(IDOK);
  // Still the same dialog: the missing file did not close it.
  script.Dialog("SPECIFY_DLLEXE").Set(IDC_TASK_PATH, Path("TOOL.EXE")).Press(IDOK);
  script.Dialog("TASKS").Set(IDC_TASK_NAME, "RULE2").Focus(IDC_TASK_NAME).Press(IDOK);  // nothing happens
  script.Dialog("TASKS").Press(IDCANCEL);
  // Script steps only take effect in Run, so the file can be made after the step that names it.
  // Any content does, as only its attributes are looked at.
  WriteFile("TOOL.EXE", "MZ");
  CTasksDlg dialog;
  EXPECT_EQ(Run(dialog, script), IDCANCEL);
  EXPECT_EQ(dialog.m_task.eventIndex, kEventTimePeriod);
  EXPECT_EQ(dialog.m_task.eventText, "Every 15 Minutes");
  EXPECT_EQ(dialog.m_task.actionText, "Call");
  EXPECT_EQ(dialog.m_task.actionParameter, Path("TOOL.EXE"));
  EXPECT_EQ(GetFileAttributesA(Path("RULE2.tsk").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TaskEditor, ConditionsStopAtThreeAndCanBeReset) {
  modal::Script script;
  // The three additions fill every slot; each field name also serves as its search text.
  for (const char* field : {"Subject", "Recipient", "Message Text"}) {
    script.Dialog("TASKS").Set(IDC_TASK_MATCHES, field).Press(IDC_TASK_ADD);
    script.Dialog("SPECIFY_SEARCH").Set(IDC_TASK_SEARCH_TEXT, field).Press(IDOK);
  }
  // The limit is tested before the condition dialog opens, so no SPECIFY_SEARCH step follows.
  script.Dialog("TASKS").Set(IDC_TASK_MATCHES, "Sender").Press(IDC_TASK_ADD);
  script.Box("No More Conditions Allowed").Caption("Warning 1, in module Tasks").Press(IDOK);
  script.Dialog("TASKS").Press(IDC_TASK_EDIT);
  // The row is named by its beginning: the label of a second condition starts with a space and the
  // default And.
  script.Dialog("EDIT_CONDITIONS").Set(IDC_TASK_CONDITIONS, " And Recipient").Press(IDOK);
  script.Dialog("SPECIFY_SEARCH").Set(IDC_TASK_SEARCH_TEXT, "bob").Set(IDC_TASK_OR, "1").Press(IDOK);
  script.Dialog("TASKS").Press(IDC_TASK_EDIT);
  script.Dialog("EDIT_CONDITIONS").Press(IDC_TASK_RESET);
  // The emptied list has no selection, so OK is refused with a box.
  script.Dialog("EDIT_CONDITIONS").Press(IDOK);
  script.Box("No Such Condition To Edit").Caption("Warning 4").Press(IDOK);
  script.Dialog("EDIT_CONDITIONS").Press(IDCANCEL);
  script.Dialog("TASKS").Press(IDCANCEL);
  CTasksDlg dialog;
  EXPECT_EQ(Run(dialog, script), IDCANCEL);
  // Both dialogs were cancelled, yet the reset holds, because it worked on m_task directly.
  EXPECT_EQ(dialog.m_task.conditionCount, 0);
  EXPECT_EQ(dialog.m_task.andOr, 0);
  EXPECT_EQ(dialog.m_task.conditions[1].label, "");
}

// A name is asked until the check takes one; an existing file is replaced only after the question.
TEST_F(TaskEditor, SavingAsksForAValidNameAndBeforeReplacing) {
  WriteFile("RULE3.tsk", "old");
  modal::Script script;
  script.Dialog("TASKS").Focus(IDOK).Press(IDOK);
  script.Loop("Enter Filename").Answer(IDOK, "A.B");
  script.Box("Invalid name").Caption("Error 11, in module Tasks").Press(IDOK);
  script.Loop("Enter Filename").Answer(IDOK, "RULE3");
  // Declining ends this save and returns to the editor, not to the name entry.
  script.Box("File Already Exists, Replace ?").Press(IDCANCEL);
  script.Dialog("TASKS").Focus(IDOK).Press(IDOK);
  script.Loop("Enter Filename").Answer(IDCANCEL, "");
  // A name in the field skips the entry dialog.
  script.Dialog("TASKS").Set(IDC_TASK_NAME, "RULE3").Focus(IDOK).Press(IDOK);
  script.Box("File Already Exists, Replace ?").Press(IDOK);
  CTasksDlg dialog;
  EXPECT_EQ(Run(dialog, script), IDOK);
  // The full size shows that the three old bytes were replaced by a whole record.
  EXPECT_EQ(ReadFile("RULE3.tsk").size(), 846u);
}

TEST_F(TaskEditor, AnUnreadableOrDamagedFileGivesABoxAndAnEmptyRecord) {
  // The baseline record; the damaged cases each differ from it in one respect, either one byte
  // less or one leading digit changed.
  std::string good(846, '\0');
  good.replace(0, 6, "000000");
  good.replace(6, 8, "New Mail");
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file
    const char* box;
  } cases[] = {
      {"MISSING.tsk", "", "Can't Open File"},
      {"SHORT.tsk", good.substr(0, 845), "damaged"},
      {"EVENT.tsk", "9" + good.substr(1), "damaged"},
      {"COUNT.tsk", good.substr(0, 4) + "7" + good.substr(5), "damaged"},
  };
  for (const Case& c : cases) {
    if (!c.bytes.empty()) WriteFile(c.name, c.bytes);
    modal::Script script;
    script.Box(c.box).Caption("Error 2, in module Tasks").Press(IDOK);  // before the dialog opens
    script.Dialog("TASKS").Press(IDCANCEL);
    CTasksDlg dialog(nullptr, Path(c.name).c_str());
    EXPECT_EQ(Run(dialog, script), IDCANCEL) << c.name;
    // Three of the files hold "New Mail" at offset 6, so an empty text shows that nothing of a
    // refused record is kept.
    EXPECT_EQ(dialog.m_task.eventText, "") << c.name;
  }
}

}  // namespace
