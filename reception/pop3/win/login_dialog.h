// The login dialog: asks for a login name and password and tries them until the server takes them.
#pragma once
#include <windows.h>

#include <string>

class CPOP3;
class CXportSupport;

struct LoginDialogValues {
  std::string name;
  std::string password;
};

// IDOK with the values taken, IDCANCEL, or -1 when the dialog could not run.
INT_PTR RunLoginDialog(CPOP3* pop3, CXportSupport* support, LoginDialogValues* values);
