// The names the applet makes from the users file and the program directory.
#pragma once

#include <string>

namespace profile {

// A module's directory: its path up to, not including, the last backslash; "." when the path has none.
std::string DirectoryOfModule(const std::string& modulePath);

// `name` inside `directory`, with one backslash between them however the directory ends ("C:\", "\" too).
std::string PathInDirectory(const std::string& directory, const std::string& name);

// "MessageStore3": a key of a provider list, numbered from 1.
std::string ListKey(const char* prefix, int number);

}  // namespace profile
