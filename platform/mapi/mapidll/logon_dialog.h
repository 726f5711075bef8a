// The stand-in's logon dialog: the users of CORVAN.INI and a password.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace mapidll {

// False when the user cancels.
bool RunLogonDialog(HINSTANCE instance, HWND owner, const std::vector<std::string>& users, std::string& user,
                    std::string& password);

}  // namespace mapidll
