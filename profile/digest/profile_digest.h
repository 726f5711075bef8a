// The profile password digest: MD5 over the first four bytes of the password (zero-padded) followed by
// the whole profile file as it stands with the key [System] Password empty. Stored as 32 lowercase hex
// digits in that key.
#pragma once

#include <string>

namespace profile_digest {

// Profiles longer than this do not fit the digest's 16-bit input length.
constexpr size_t kMaxProfileSize = 65531;

// False when the profile is too long.
bool MakeDigest(const std::string& password, const std::string& profile_with_empty_value, std::string& hex);

// Splits a profile's text into the stored digest and the text with that value emptied, byte for byte as
// the profile looked when the digest was made. False when there is no [System] Password key.
bool SplitStoredDigest(const std::string& profile, std::string& stored, std::string& emptied);

enum class Check { NoPassword, Accepted, Refused };
// NoPassword: the profile holds no digest value, so it opens without one.
Check CheckPassword(const std::string& password, const std::string& profile);

}  // namespace profile_digest
