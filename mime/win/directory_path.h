// The creation of every missing directory of a path, with a box for each failure. Shared by the address
// book's setup and the profile applet, each with its own caption.
#pragma once

#include <windows.h>

#include <string>

namespace mime {

// 1 when every directory of `path` exists (writable and readable) or was made, else 0 after a box owned by
// `owner`. The part after the last backslash is not a directory: a path that names a directory to be made
// ends in a backslash.
int CreateDirectoryPath(HWND owner, const std::string& path, const char* caption);

}  // namespace mime
