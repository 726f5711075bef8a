// The import of one earlier-version address book into the container file, with its boxes.
#pragma once

#include <windows.h>

#include <string>

namespace book {

// `kind` is "personal" or "automatic". False when the import ended early (nothing was added then).
bool ImportEarlierBook(HWND owner, const std::string& containerPath, const std::string& earlierPath,
                       const std::string& kind);

}  // namespace book
