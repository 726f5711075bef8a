// The stored-password reader takes whatever text a profile file holds.
#include "password_cipher.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const PasswordKey key = MakePasswordKey("POP3 module", "C:\\MAIL\\CORVAN.INI");
  std::string_view stored(reinterpret_cast<const char*>(data), size);
  auto password = DecipherPassword(stored, key, "POP3");
  if (password && password->size() > size / 2) __builtin_trap();
  return 0;
}
