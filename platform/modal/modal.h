// The modal seam. Every modal message box and modal dialog of the suite goes through these calls.
//
// Outside tests they show the real box or dialog. Under a test (CORVAN_TEST_BOXES set in the environment,
// as the test harness does, EnterTestMode called, or a Script installed) nothing waits for a user: each box or dialog
// takes the next step of the installed script, and one the script does not expect ends the test as a failure that names
// it.
//
// The script lives in the process environment, so every module of the process (an EXE and its DLLs, each
// with its own copy of this library) and every child process started afterwards sees the same steps
// (a child takes steps from its own copy: the parent still lists them).
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace modal {

// MessageBoxA through the seam.
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// DialogBoxParamA through the seam. Under a test the dialog is really created; the script's step then sets
// its controls and presses a button, and the dialog's own procedure does the rest.
INT_PTR RunDialog(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc, LPARAM param);

// For code that runs a modal loop of its own (common dialogs, a modeless window run modally): ask the seam
// first. True means the seam answered (under a test) and the caller must not show anything; `button` and
// `text` then hold the scripted answer. False means: show the real thing.
bool Intercept(const char* what, int* button, std::string* text);

bool InTestMode();
void EnterTestMode();

// A program without a user (the headless spooler) answers every box itself, in every environment, tests
// included: a message box prints its caption and text to the error stream and takes its default button; a
// dialog and a modal loop of the caller's own are cancelled. It holds for the whole process (every module)
// and for the programs it starts.
void AnswerBoxesHeadless();
bool InHeadlessMode();
// The button a message box of this type takes when nobody presses one: its default button.
int DefaultButton(UINT type);

// Called with the failure's description when a test meets a box the script does not expect. The default
// writes it to stderr and ends the process with exit code 3. Each module has its own handler.
using FailureHandler = void (*)(const std::string& message);
void SetFailureHandler(FailureHandler handler);

// A test's script, installed for the object's lifetime (one at a time). Steps are taken in order.
//   modal::Script script;
//   script.Box("Delete the message?").Press(IDYES);
//   script.Dialog(IDD_OPTIONS).Set(IDC_NAME, "Ann").Set(IDC_SAVE, "1").Press(IDOK);
//   script.Dialog(IDD_OPTIONS).Focus(IDOK).Press(IDOK);
//   script.Loop("Save As").Answer(IDOK, "c:\\mail.txt");
class Script {
 public:
  class Step {
   public:
    // Sets a control before the press: an edit's text, a check box or radio button ("1" or "0"),
    // a list's or drop-down list's selection by its text.
    Step& Set(int controlId, const std::string& value);
    // Moves the keyboard focus to a control before the press, as the user's Tab or click would (a dialog
    // that looks at the focus on Enter tells Enter in a field from a click on OK this way).
    Step& Focus(int controlId);
    Step& Press(int button);
    Step& Answer(int button, const std::string& text);
    // A box must also have a caption that contains captionPart, and exactly this type (MB_ flags).
    Step& Caption(const std::string& captionPart);
    Step& Type(unsigned type);

   private:
    friend class Script;
    Step(Script* script, size_t index) : script_(script), index_(index) {}
    Script* script_;
    size_t index_;
  };

  Script();
  ~Script();
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  Step Box(const std::string& textPart);  // a message box whose text contains textPart
  Step Dialog(int templateId);            // a dialog from template id
  Step Dialog(const std::string& templateName);
  Step Loop(const std::string& whatPart);  // an Intercept call whose `what` contains whatPart

  // Descriptions of the steps not taken yet, one a line; empty when all were taken.
  std::string Remaining() const;

 private:
  Step Add(char kind, const std::string& match);
  bool hadTestMode_;
};

}  // namespace modal
