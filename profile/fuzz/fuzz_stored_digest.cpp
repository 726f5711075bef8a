// A profile's text, as any editor may have left it: the digest written into it is the one read back, and
// every other byte stays where it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "stored_digest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string profile(reinterpret_cast<const char*>(data), size), stored, emptied;
  if (!profile_digest::SplitStoredDigest(profile, stored, emptied)) return 0;
  const std::string hex = "0123456789abcdef0123456789abcdef";
  std::string written, again_stored, again_emptied;
  if (!profile_digest::WithStoredDigest(profile, hex, written)) std::abort();
  if (!profile_digest::SplitStoredDigest(written, again_stored, again_emptied)) std::abort();
  if (again_stored != hex || again_emptied != emptied) std::abort();
  return 0;
}
