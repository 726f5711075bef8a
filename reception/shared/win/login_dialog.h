// The login dialog: asks for a login name and password and tries them until the server takes them.
#pragma once
#include <windows.h>

#include <string>

class CXportSupport;

// What the dialog needs of a reception module: a login to try against its server.
class LoginTrial {
 public:
  // The count of waiting messages, or -1 when the login is refused.
  virtual int TryLogin(const char* loginName, const char* password) = 0;

 protected:
  ~LoginTrial() = default;
};

struct LoginDialogValues {
  std::string name;
  std::string password;
};

// Where the modules' login dialogs differ.
struct LoginDialogRules {
  DWORD helpContext;
  bool passwordRequired;  // an empty password is refused like an empty name instead of being tried
};

// IDOK with the values taken, IDCANCEL, or -1 when the dialog could not run. Its boxes go through the
// support object's services.
INT_PTR RunLoginDialog(LoginTrial* trial, CXportSupport* support, const LoginDialogRules& rules,
                       LoginDialogValues* values);
