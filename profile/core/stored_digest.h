// Where a profile's text keeps its password digest: the value of the key [System] Password.
#pragma once

#include <string>

namespace profile_digest {

// Splits a profile's text into the stored digest and the text with that value emptied, byte for byte as
// the profile looked when the digest was made. False when there is no [System] Password key.
bool SplitStoredDigest(const std::string& profile, std::string& stored, std::string& emptied);
// The profile's text with `hex` as the value of [System] Password and every other byte as it was. False when
// there is no such key.
bool WithStoredDigest(const std::string& profile, const std::string& hex, std::string& out);

}  // namespace profile_digest
