#include "logon_dialog.h"

#include "boundary.h"
#include "modal.h"
#include "resource.h"

namespace mapidll {
namespace {

struct LogonState {
  const std::vector<std::string>* users;
  std::string user;
  std::string password;
};

std::string ControlText(HWND dialog, int id) {
  char text[256];
  GetDlgItemTextA(dialog, id, text, sizeof(text));
  return text;
}

INT_PTR CALLBACK LogonProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) try {
  auto* state = reinterpret_cast<LogonState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      state = reinterpret_cast<LogonState*>(lparam);
      for (const std::string& u : *state->users)
        SendDlgItemMessageA(dialog, IDC_LOGON_USERS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u.c_str()));
      SendDlgItemMessageA(dialog, IDC_LOGON_USERS, LB_SETCURSEL, 0, 0);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        LRESULT at = SendDlgItemMessageA(dialog, IDC_LOGON_USERS, LB_GETCURSEL, 0, 0);
        if (at == LB_ERR) return TRUE;  // no user chosen yet
        char name[256] = {};
        if (SendDlgItemMessageA(dialog, IDC_LOGON_USERS, LB_GETTEXTLEN, at, 0) < static_cast<LRESULT>(sizeof(name)))
          SendDlgItemMessageA(dialog, IDC_LOGON_USERS, LB_GETTEXT, at, reinterpret_cast<LPARAM>(name));
        state->user = name;
        state->password = ControlText(dialog, IDC_LOGON_PASSWORD);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
} catch (...) {
  boundary::CaughtOutOfMemory();
  EndDialog(dialog, IDCANCEL);  // the logon does not go on
  return TRUE;
}

}  // namespace

bool RunLogonDialog(HINSTANCE instance, HWND owner, const std::vector<std::string>& users, std::string& user,
                    std::string& password) {
  LogonState state{&users, {}, {}};
  INT_PTR result =
      modal::RunDialog(instance, MAKEINTRESOURCEA(IDD_LOGON), owner, LogonProc, reinterpret_cast<LPARAM>(&state));
  if (result != IDOK) return false;
  user = state.user;
  password = state.password;
  return true;
}

}  // namespace mapidll
