// A provider's `Setup` export as the applet calls it: the library named by the section's `DLLName`,
// loaded from the program directory for the call only.
#pragma once

#include <windows.h>

#include <string>

class CWnd;

namespace profile {

// User name, section name, profile path, parent window (the framework object of the window that asks);
// TRUE when the provider was configured.
using ProviderSetupProc = BOOL(WINAPI*)(const char* user, const char* section, const char* profile, CWnd* parent);

enum class SetupResult { kConfigured, kNotConfigured, kNotLoaded, kNoSetup };

// `library` is the section's `DLLName` as it was read (for the caller's messages).
SetupResult RunProviderSetup(const std::string& programDirectory, const std::string& profilePath,
                             const std::string& section, const std::string& user, CWnd* parent,
                             std::string* library = nullptr);

}  // namespace profile
