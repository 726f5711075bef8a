// The profile password digest kept in a profile file. The digest is made over the profile's bytes in
// memory with the stored value left out; the file itself is never emptied, and a new digest replaces the
// file in one step, so that the old digest stays until the new one is there.
#pragma once

#include <string>

namespace profile {

// A failure the caller shows as a box: its text and caption.
struct PasswordFailure {
  std::string text;
  std::string caption;
};

// Writes the digest of `password` and the profile into the profile. False, with the failure, when the
// profile cannot be read or replaced.
bool SetProfilePassword(const std::string& path, const std::string& password, PasswordFailure& failure);

// True when the profile's stored digest is the one `password` makes now. A profile without a digest never
// passes. `failure` is set when the profile could not be checked at all (not readable and writable, not
// readable, too large); a wrong password leaves it empty.
bool CheckProfilePassword(const std::string& path, const std::string& password, PasswordFailure& failure);

// True when the profile holds a password digest, or cannot be read to tell.
bool HasProfilePassword(const std::string& path);

}  // namespace profile
