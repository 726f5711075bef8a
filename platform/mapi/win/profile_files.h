// The users file CORVAN.INI and the user profiles it names.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace mapiwin {

// The directory of a module (this library, a program), with a trailing backslash.
std::string ModuleDirectory(HMODULE module);
// The users file as the profile applet finds it: CORVAN.INI in the program directory, else the one in the
// Windows directory.
std::string UsersFile(const std::string& program_directory);
std::vector<std::string> ListUsers(const std::string& users_file);
// The user's profile path (directory from [Users], then "user.prf"); empty for an unknown user.
std::string ProfilePathOf(const std::string& users_file, const std::string& login);
std::string DirectoryOf(const std::string& path);  // with a trailing backslash

std::string ReadProfileString(const std::string& file, const char* section, const char* key, const char* fallback);
int ReadProfileInt(const std::string& file, const char* section, const char* key, int fallback);
bool ReadWholeFile(const std::string& path, std::string& out);

// The message store sections of a profile: `MessageStore1` ... `MessageStore<NumberOfMessageStores>`.
std::vector<std::string> MessageStoreSections(const std::string& profile);
std::string DefaultStoreSection(const std::string& profile);  // `Default`, else the first
// The store directory of a store section: its `Directory`, else STORE beside the profile.
std::string StoreDirectory(const std::string& profile, const std::string& section);

}  // namespace mapiwin
