#include "command_line.h"

#include <vector>

namespace {

std::vector<std::string> Tokens(const char* text) {
  std::vector<std::string> tokens;
  std::string current;
  for (const char* at = text ? text : ""; *at; ++at) {
    if (*at == ' ') {
      if (!current.empty()) tokens.push_back(current);
      current.clear();
    } else {
      current += *at;
    }
  }
  if (!current.empty()) tokens.push_back(current);
  return tokens;
}

}  // namespace

LogonSwitches ParseCommandLine(const char* text) {
  LogonSwitches switches;
  std::vector<std::string> tokens = Tokens(text);
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    if (token.size() < 2 || (token[0] != '/' && token[0] != '-')) continue;
    char letter = token[1];
    if (letter != 'n' && letter != 'u' && letter != 'p') continue;
    std::string value = token.substr(2);
    if (value.empty() && i + 1 < tokens.size()) value = tokens[++i];
    std::optional<std::string>& slot = letter == 'p' ? switches.password : switches.profile;
    slot = value.empty() ? std::nullopt : std::optional<std::string>(value);
  }
  return switches;
}
