// Whatever a server answers, a number is read only from a well-formed reply, within range, and is the
// number its digits spell.
#include <cstddef>
#include <cstdint>
#include <string>

#include "pop2_replies.h"

namespace {

void Check(std::string_view reply, char mark, std::optional<long> number) {
  if (!number) return;
  if (reply.empty() || reply[0] != mark || *number < 0) __builtin_trap();
  size_t end = 1;
  while (end < reply.size() && reply[end] >= '0' && reply[end] <= '9') ++end;
  if (end == 1 || (end < reply.size() && reply[end] != ' ' && reply[end] != '\t')) __builtin_trap();
  std::string digits(reply.substr(1, end - 1));
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.empty()) digits = "0";
  if (digits != std::to_string(*number)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view reply(reinterpret_cast<const char*>(data), size);
  IsPop2Greeting(reply);
  Check(reply, '#', MessageCount(reply));
  Check(reply, '=', MessageLength(reply));
  return 0;
}
