/*
 * Answers message boxes and modal loops, asking for the mode in a fixed order: headless mode
 * first, then real boxes outside test mode, and only then the script. A step that does not fit
 * goes through ReportFailure to the module's failure handler, which by default ends the process. A
 * handler may also return, so each call still has an answer to give afterwards.
 */
#include "modal.h"

#include <cstdio>

#include "failure.h"
#include "script_store.h"

namespace modal {
namespace {

void EndProcessWithFailure(const std::string& message) {
  std::fprintf(stderr, "modal seam: %s\n", message.c_str());
  std::fflush(stderr);
  ExitProcess(3);
}

FailureHandler g_failureHandler = EndProcessWithFailure;

}  // namespace

// Null brings the default back, so the pointer can be called without a check.
void SetFailureHandler(FailureHandler handler) { g_failureHandler = handler ? handler : EndProcessWithFailure; }

void ReportFailure(const std::string& message) { g_failureHandler(message); }

void ReportUnexpected(char kind, const std::string& subject) {
  // TakeStep leaves a step that does not fit in place, so the front one is what the script
  // expected.
  std::vector<ScriptStep> steps = LoadSteps();
  std::string expected = steps.empty() ? "no step" : DescribeStep(steps.front());
  ReportFailure("unexpected " + DescribeSubject(kind, subject) + " (the script's next step: " + expected + ")");
}

int DefaultButton(UINT type) {
  // Rows follow the MB_ type values, MB_OK (0) to MB_CANCELTRYCONTINUE (6); a button the set lacks
  // is 0.
  static const int kButtons[][3] = {
      {IDOK},        {IDOK, IDCANCEL},    {IDABORT, IDRETRY, IDIGNORE},       {IDYES, IDNO, IDCANCEL},
      {IDYES, IDNO}, {IDRETRY, IDCANCEL}, {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
  };
  UINT set = type & MB_TYPEMASK;
  if (set >= sizeof kButtons / sizeof kButtons[0]) return IDOK;
  // MB_YESNO | MB_DEFBUTTON2 has row 4 and 0x100 >> 8 = 1, so IDNO. MB_DEFBUTTON4 gives 3 and
  // falls back to the first button.
  UINT index = (type & MB_DEFMASK) >> 8;
  return index < 3 && kButtons[set][index] != 0 ? kButtons[set][index] : kButtons[set][0];
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  if (InHeadlessMode()) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    std::fflush(stderr);
    return DefaultButton(type);
  }
  if (!InTestMode()) return MessageBoxA(owner, text, caption, type);
  ScriptStep step;
  if (!TakeStep('B', text ? text : "", &step)) {
    ReportUnexpected('B', text ? text : "");
    return 0;
  }
  std::string shown = caption ? caption : "";
  // An empty step.caption is found in every string, so a step without one accepts any caption. The
  // step is already taken here, and its button is returned even after a reported mismatch.
  if (shown.find(step.caption) == std::string::npos)
    ReportFailure("message box \"" + std::string(text ? text : "") + "\" has the caption \"" + shown +
                  "\", not one with \"" + step.caption + "\"");
  if (!step.type.empty() && step.type != std::to_string(type))
    ReportFailure("message box \"" + std::string(text ? text : "") + "\" has the type " + std::to_string(type) +
                  ", not " + step.type);
  return step.press;
}

bool Intercept(const char* what, int* button, std::string* text) {
  if (InHeadlessMode()) {
    *button = IDCANCEL;
    text->clear();
    return true;
  }
  if (!InTestMode()) return false;
  ScriptStep step;
  if (!TakeStep('L', what, &step)) {
    ReportUnexpected('L', what);
    // If the handler returns, the caller gets button 0 and an empty text.
    step = ScriptStep();
  }
  *button = step.press;
  *text = step.text;
  return true;
}

}  // namespace modal
