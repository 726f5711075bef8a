// Under a test a modal dialog is really created and run by its own procedure; this driver sits in front of
// that procedure and, once the dialog is initialised, plays the script's steps for it: set the controls,
// press the button. A dialog that stays open with no step left for it ends as a failure, never a hang.
#include <cstdlib>

#include "failure.h"
#include "modal.h"
#include "script_store.h"

namespace modal {
namespace {

const char kSessionProperty[] = "CorvanModalSeam";

struct Session {
  std::string subject;  // "#101" or the template's name
  DLGPROC proc;
  LPARAM param;
};

thread_local Session* t_starting = nullptr;

UINT PlayMessage() {
  static UINT message = RegisterWindowMessageA("CorvanModalSeamPlay");
  return message;
}

void Notify(HWND dialog, HWND control, int code) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

bool IsCheckable(LONG style) {
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

bool IsRadio(LONG style) {
  LONG type = style & BS_TYPEMASK;
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// Choosing a radio button clears the others of its group, as a click would.
void ClearRadioGroup(HWND dialog, HWND chosen) {
  for (HWND other = GetNextDlgGroupItem(dialog, chosen, FALSE); other && other != chosen;
       other = GetNextDlgGroupItem(dialog, other, FALSE)) {
    if (IsRadio(GetWindowLongA(other, GWL_STYLE))) SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

void SetControl(HWND dialog, HWND control, const std::string& value) {
  char className[32] = {};
  GetClassNameA(control, className, sizeof className);
  LONG style = GetWindowLongA(control, GWL_STYLE);
  if (lstrcmpiA(className, "Button") == 0 && IsCheckable(style)) {
    WPARAM state = std::atoi(value.c_str());
    if (SendMessageA(control, BM_GETCHECK, 0, 0) == static_cast<LRESULT>(state)) return;
    if (state == BST_CHECKED && IsRadio(style)) ClearRadioGroup(dialog, control);
    SendMessageA(control, BM_SETCHECK, state, 0);
    Notify(dialog, control, BN_CLICKED);
  } else if (lstrcmpiA(className, "ComboBox") == 0 && (style & 3) == CBS_DROPDOWNLIST) {
    SendMessageA(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    Notify(dialog, control, CBN_SELCHANGE);
  } else if (lstrcmpiA(className, "ListBox") == 0) {
    SendMessageA(control, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    Notify(dialog, control, LBN_SELCHANGE);
  } else {
    SetWindowTextA(control, value.c_str());
  }
}

void Fail(HWND dialog, const std::string& message) {
  EndDialog(dialog, -1);
  ReportFailure(message);
}

void PlayNextStep(HWND dialog, const Session& session) {
  ScriptStep step;
  if (!TakeStep('D', session.subject, &step)) {
    EndDialog(dialog, -1);
    ReportUnexpected('D', session.subject + " still open");
    return;
  }
  for (const auto& set : step.sets) {
    HWND control = GetDlgItem(dialog, set.first);
    if (!control) return Fail(dialog, "dialog " + session.subject + " has no control " + std::to_string(set.first));
    SetControl(dialog, control, set.second);
  }
  if (step.focus) {
    HWND control = GetDlgItem(dialog, step.focus);
    if (!control) return Fail(dialog, "dialog " + session.subject + " has no control " + std::to_string(step.focus));
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
  }
  if (step.press == 0) return Fail(dialog, "the script presses no button in dialog " + session.subject);
  HWND button = GetDlgItem(dialog, step.press);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(step.press, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  // Still open after the press (a check refused the input, say): the next step must be for this dialog.
  // A dialog that has ended leaves its loop before this message comes round.
  if (IsWindow(dialog)) PostMessageA(dialog, PlayMessage(), 0, 0);
}

INT_PTR CALLBACK DriverProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) try {
  auto* session = static_cast<Session*>(GetPropA(dialog, kSessionProperty));
  if (!session) {
    session = t_starting;
    SetPropA(dialog, kSessionProperty, session);
  }
  if (message == WM_INITDIALOG) {
    INT_PTR result = session->proc(dialog, message, wParam, session->param);
    PostMessageA(dialog, PlayMessage(), 0, 0);
    return result;
  }
  if (message == PlayMessage()) {
    PlayNextStep(dialog, *session);
    return TRUE;
  }
  if (message == WM_NCDESTROY) RemovePropA(dialog, kSessionProperty);
  return session->proc(dialog, message, wParam, lParam);
} catch (...) {
  EndDialog(dialog, -1);
  return TRUE;
}

std::string TemplateSubject(const char* templateName) {
  if (IS_INTRESOURCE(templateName)) return "#" + std::to_string(reinterpret_cast<UINT_PTR>(templateName));
  return templateName;
}

}  // namespace

INT_PTR RunDialog(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc, LPARAM param) {
  if (InHeadlessMode()) return IDCANCEL;
  if (!InTestMode()) return DialogBoxParamA(module, templateName, owner, proc, param);
  Session session{TemplateSubject(templateName), proc, param};
  std::vector<ScriptStep> steps = LoadSteps();
  if (steps.empty() || steps.front().kind != 'D' || steps.front().match != session.subject) {
    ReportUnexpected('D', session.subject);
    return -1;
  }
  Session* outer = t_starting;
  t_starting = &session;
  INT_PTR result = DialogBoxParamA(module, templateName, owner, DriverProc, reinterpret_cast<LPARAM>(&session));
  t_starting = outer;
  return result;
}

}  // namespace modal
