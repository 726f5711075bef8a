// The profile password digest: MD5 over the first four bytes of the password (zero-padded) followed by
// the whole profile file as it stands with the key [System] Password empty. Stored as 32 lowercase hex
// digits in that key.
#pragma once

#include <string>

#include "stored_digest.h"

namespace profile_digest {

// Profiles longer than this do not fit the digest's 16-bit input length.
constexpr size_t kMaxProfileSize = 65531;

// False when the profile is too long.
bool MakeDigest(const std::string& password, const std::string& profile_with_empty_value, std::string& hex);

enum class Check { NoPassword, Accepted, Refused };
// NoPassword: the profile holds no digest value, so it opens without one.
Check CheckPassword(const std::string& password, const std::string& profile);

}  // namespace profile_digest
