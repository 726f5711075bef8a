// The client's command line: "/n" or "/u" with a profile name, "/p" with a password (also written with '-').
#pragma once

#include <optional>
#include <string>

struct LogonSwitches {
  std::optional<std::string> profile;
  std::optional<std::string> password;
};

// Tokens are separated by runs of blanks. A switch's value is the rest of its token, or else the whole next
// token; a later switch of a kind replaces an earlier one. Only the lower-case letters n, u and p are known;
// an empty value is no value.
LogonSwitches ParseCommandLine(const char* text);
