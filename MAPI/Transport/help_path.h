// Where a library's help file lives: CORVAN.HLP beside the library.
#pragma once
#include <string>

// From the framework's default help path (the library's path with a help extension): cut after its last
// '\', else after its first ':', else take ".\", and append CORVAN.HLP.
std::string HelpFileBeside(const std::string& defaultHelpPath);
