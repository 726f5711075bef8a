// Every directory of a path made when missing, each level checked; shared by the address book's setup and
// the profile applet, whose boxes carry their own caption.
#pragma once

#include <windows.h>

#include <string>

// 1 when every directory of the path exists or was made, else 0 after a box owned by `owner`. The part after
// the last backslash is not a directory: a path that names a directory to make ends in a backslash.
int CreateDirectoryPath(HWND owner, const std::string& path, const char* caption);
