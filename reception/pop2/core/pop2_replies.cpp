/*
 * Both number readers share one strict parser and differ only in the mark they demand.
 */
#include "pop2_replies.h"

namespace {

constexpr long kLargestNumber = 2147483647;

std::optional<long> NumberBehind(char mark, std::string_view reply) {
  if (reply.size() < 2 || reply[0] != mark) return std::nullopt;
  long value = 0;
  size_t position = 1;
  for (; position < reply.size() && reply[position] >= '0' && reply[position] <= '9'; ++position) {
    int digit = reply[position] - '0';
    // Tested before multiplying, because long has 32 bits on Windows. At 214748364 a further 7
    // passes, as (2147483647 - 7) / 10 is 214748364; a further 8 gives 214748363 and is refused.
    if (value > (kLargestNumber - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  if (position == 1) return std::nullopt;
  if (position < reply.size() && reply[position] != ' ' && reply[position] != '\t') return std::nullopt;
  return value;
}

}  // namespace

bool IsPop2Greeting(std::string_view greeting) { return greeting.substr(0, 6) == "+ POP2"; }

std::optional<long> MessageCount(std::string_view reply) { return NumberBehind('#', reply); }

std::optional<long> MessageLength(std::string_view reply) { return NumberBehind('=', reply); }
