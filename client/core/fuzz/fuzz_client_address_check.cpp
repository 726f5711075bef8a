// The address and display name a user types, or a compose field holds, as the address check reads them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "address_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  AddressVerdict verdict = CheckEmailAddress(text);
  if (verdict.kind == AddressVerdict::kAccept && HoldsControlByte(text, false)) __builtin_trap();
  if (verdict.kind != AddressVerdict::kAccept && verdict.text.empty()) __builtin_trap();
  std::string name = NormaliseDisplayName(text);
  if (!name.empty() && (name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string::npos))
    __builtin_trap();
  if (name.find('\t') != std::string::npos) __builtin_trap();
  return 0;
}
