/*
 * Makes the digest of a password and a profile, and checks a password against the digest the
 * profile holds. CheckPassword takes the stored value out of the text, digests what is left with
 * the given password and compares the two. As the rest of the text is digested too, an edit
 * elsewhere in the profile makes the right password fail until a new digest is written.
 */
#include "profile_digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdio>

namespace profile_digest {
namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

bool MakeDigest(const std::string& password, const std::string& profile_with_empty_value, std::string& hex) {
  // With the four password bytes the longest input is 65531 + 4 = 65535 bytes, the largest 16-bit
  // length.
  if (profile_with_empty_value.size() > kMaxProfileSize) return false;
  std::string input(4, '\0');
  // "pw" gives 'p', 'w', 0, 0.
  for (size_t i = 0; i < 4 && i < password.size(); ++i) input[i] = password[i];
  input += profile_with_empty_value;
  // The library lives in DLLs that their programs free again (MAPI.DLL): no exit handler may point into them.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!EVP_Digest(input.data(), input.size(), md, &size, EVP_md5(), nullptr) || size != 16) return false;
  hex.clear();
  char two[3];
  for (unsigned i = 0; i < size; ++i) {
    // The zero padding keeps two digits for a small byte (10 becomes "0a"), so 16 bytes always
    // make 32 digits.
    std::snprintf(two, sizeof(two), "%02x", md[i]);
    hex += two;
  }
  return true;
}

bool SplitStoredDigest(const std::string& profile, std::string& stored, std::string& emptied) {
  bool in_system = false;
  for (size_t at = 0; at < profile.size();) {
    size_t end = profile.find('\n', at);
    if (end == std::string::npos) end = profile.size();
    size_t text_end = end > at && profile[end - 1] == '\r' ? end - 1 : end;
    std::string line = Trim(profile.substr(at, text_end - at));
    if (!line.empty() && line[0] == '[') {
      size_t close = line.find(']');
      in_system = close != std::string::npos && Lower(Trim(line.substr(1, close - 1))) == "system";
    } else if (in_system) {
      size_t eq = line.find('=');
      if (eq != std::string::npos && Lower(Trim(line.substr(0, eq))) == "password") {
        size_t value_at = profile.find('=', at) + 1;
        stored = Trim(profile.substr(value_at, text_end - value_at));
        emptied = profile.substr(0, value_at) + profile.substr(text_end);
        return true;
      }
    }
    at = end + 1;
  }
  return false;
}

Check CheckPassword(const std::string& password, const std::string& profile) {
  std::string stored, emptied, made;
  // A missing key and a blank value end here alike, before the length limit can refuse the
  // profile.
  if (!SplitStoredDigest(profile, stored, emptied) || stored.empty()) return Check::NoPassword;
  if (!MakeDigest(password, emptied, made)) return Check::Refused;
  // An exact comparison: a stored digest in capital letters does not match.
  return made == stored ? Check::Accepted : Check::Refused;
}

}  // namespace profile_digest
