// The copy of a profile file (the skeleton to a new user's profile), in blocks of 1024 bytes.
#pragma once

#include <string>

namespace profile {

struct FileDescription {
  std::string path;
  std::string what;  // "skeleton user profile", "new user profile"
};

// Copies `source` to `destination` byte for byte. On failure the text that says what went wrong:
// "Unable to open ..." or "Error copying ..."; empty on success.
std::string CopyProfileBytes(const FileDescription& source, const FileDescription& destination);

}  // namespace profile
