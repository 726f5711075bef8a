#include "profile_digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdio>

namespace profile_digest {

bool MakeDigest(const std::string& password, const std::string& profile_with_empty_value, std::string& hex) {
  if (profile_with_empty_value.size() > kMaxProfileSize) return false;
  // The libraries that make digests (the applet, the stand-in's MAPI.DLL) may be unloaded before their
  // process ends: libcrypto must not leave an exit handler of theirs behind.
  static const bool ready = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
  if (!ready) return false;
  std::string input(4, '\0');
  for (size_t i = 0; i < 4 && i < password.size(); ++i) input[i] = password[i];
  input += profile_with_empty_value;
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!EVP_Digest(input.data(), input.size(), md, &size, EVP_md5(), nullptr) || size != 16) return false;
  hex.clear();
  char two[3];
  for (unsigned i = 0; i < size; ++i) {
    std::snprintf(two, sizeof(two), "%02x", md[i]);
    hex += two;
  }
  return true;
}

Check CheckPassword(const std::string& password, const std::string& profile) {
  std::string stored, emptied, made;
  if (!SplitStoredDigest(profile, stored, emptied) || stored.empty()) return Check::NoPassword;
  if (!MakeDigest(password, emptied, made)) return Check::Refused;
  return made == stored ? Check::Accepted : Check::Refused;
}

}  // namespace profile_digest
