// The parts of POP2 replies the client reads: the greeting, the message count "#n" (HELO) and the length "=n"
// (READ and the acknowledgements).
#pragma once
#include <optional>
#include <string_view>

// "+ POP2" followed by any text.
bool IsPop2Greeting(std::string_view greeting);

// The number of "#n" or "=n": decimal digits right behind the mark, up to 2147483647, ended by the end of the
// reply or a blank. Nothing for any other reply (no digits, a sign, a larger number, other text behind them).
std::optional<long> MessageCount(std::string_view reply);
std::optional<long> MessageLength(std::string_view reply);
