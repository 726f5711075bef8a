#include "login_dialog.h"

#include "boundary.h"
#include "modal.h"
#include "reception_app.h"
#include "reception_resource.h"
#include "session_host.h"
#include "xport_catalogue.h"
#include "xport_contract.h"

namespace {

constexpr int kCodeNoName = 301;
constexpr int kCodeNoPassword = 302;
constexpr int kCodeLoginIncorrect = 303;
constexpr int kCodeUnsendable = 304;  // 302 is the empty password's

struct LoginDialog {
  LoginTrial* trial;
  CXportSupport* support;
  LoginDialogRules rules;
  LoginDialogValues* values;
};

std::string ControlText(HWND dialog, int id) {
  char text[256] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

void Warn(const LoginDialog& state, int textId, int code) {
  std::string text = ModuleText(state.support->m_pApp->m_hResInstance, textId);
  state.support->m_pApp->ModuleWarning(state.support->m_hWnd, text.c_str(), code);
}

void TryLogin(HWND dialog, const LoginDialog& state) {
  if (GetFocus() == GetDlgItem(dialog, IDC_LOGIN_NAME)) {  // Enter after the name goes to the password
    SetFocus(GetNextDlgTabItem(dialog, GetFocus(), FALSE));
    return;
  }
  EnableWindow(dialog, FALSE);
  std::string name = ControlText(dialog, IDC_LOGIN_NAME), password = ControlText(dialog, IDC_LOGIN_PASSWORD);
  if (name.empty()) {
    Warn(state, IDS_ENTER_LOGIN_NAME, kCodeNoName);
    SetFocus(GetDlgItem(dialog, IDC_LOGIN_NAME));
  } else if (password.empty() && state.rules.passwordRequired) {
    Warn(state, IDS_ENTER_LOGIN_PASSWORD, kCodeNoPassword);
    SetFocus(GetDlgItem(dialog, IDC_LOGIN_PASSWORD));
  } else if (!SendableLoginText(name) || !SendableLoginText(password)) {
    state.support->m_pApp->ModuleWarning(state.support->m_hWnd, kUnsendableLoginText, kCodeUnsendable);
    SetFocus(GetDlgItem(dialog, SendableLoginText(name) ? IDC_LOGIN_PASSWORD : IDC_LOGIN_NAME));
  } else if (state.trial->TryLogin(name.c_str(), password.c_str()) >= 0) {
    *state.values = {name, password};
    EndDialog(dialog, IDOK);
  } else {
    Warn(state, IDS_LOGIN_INCORRECT, kCodeLoginIncorrect);
    SetDlgItemTextA(dialog, IDC_LOGIN_PASSWORD, "");
    SetFocus(GetDlgItem(dialog, IDC_LOGIN_PASSWORD));
  }
  EnableWindow(dialog, TRUE);
}

INT_PTR CALLBACK LoginDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) try {
  auto* state = reinterpret_cast<LoginDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      state = reinterpret_cast<LoginDialog*>(lParam);
      SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      SetDlgItemTextA(dialog, IDC_LOGIN_NAME, state->values->name.c_str());
      SetDlgItemTextA(dialog, IDC_LOGIN_PASSWORD, state->values->password.c_str());
      int focus = state->values->name.empty()       ? IDC_LOGIN_NAME
                  : state->values->password.empty() ? IDC_LOGIN_PASSWORD
                                                    : 0;
      if (!focus) return TRUE;
      SetFocus(GetDlgItem(dialog, focus));
      return FALSE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          TryLogin(dialog, *state);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        case IDC_LOGIN_HELP:
          ShowModuleHelp(state->rules.helpContext);
          return TRUE;
      }
      break;
  }
  return FALSE;
} catch (...) {
  boundary::CaughtOutOfMemory();
  EndDialog(dialog, -1);  // the dialog failed to run
  return TRUE;
}

}  // namespace

INT_PTR RunLoginDialog(LoginTrial* trial, CXportSupport* support, const LoginDialogRules& rules,
                       LoginDialogValues* values) {
  LoginDialog state{trial, support, rules, values};
  return modal::RunDialog(ModuleInstance(), MAKEINTRESOURCEA(IDD_LOGIN), nullptr, LoginDialogProc,
                          reinterpret_cast<LPARAM>(&state));
}
