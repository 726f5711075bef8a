/*
 * Finds the users file and reads the profiles it names. UsersFile gives the path that ListUsers
 * and ProfilePathOf take; the profile path from there goes into the section functions, where
 * DefaultStoreSection picks a store and StoreDirectory gives its directory. No state is kept
 * between calls.
 */
#include "profile_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "users_file.h"

namespace mapiwin {
namespace {

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  return dir;
}

}  // namespace

std::string ModuleDirectory(HMODULE module) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(module, path, sizeof(path));
  return DirectoryOf(std::string(path, n));
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".\\") : path.substr(0, slash + 1);
}

std::string UsersFile(const std::string& program_directory) {
  profile::UsersFile users("");
  if (profile::UsersFile::Locate(program_directory, profile::UserNames(), users)) return users.path();
  // Reached when no users file was located; the path still serves to name the file in a message.
  return WithSlash(program_directory) + "CORVAN.INI";
}

std::vector<std::string> ListUsers(const std::string& users_file) { return profile::UsersFile(users_file).Logins(); }

std::string ProfilePathOf(const std::string& users_file, const std::string& login) {
  profile::UsersFile users(users_file);
  std::string dir = users.DirectoryOf(login);
  return dir.empty() ? std::string() : users.ProfileIn(dir);
}

std::string ReadProfileString(const std::string& file, const char* section, const char* key, const char* fallback) {
  // Room for 1023 characters and the terminator; a longer value is cut.
  char value[1024];
  DWORD n = GetPrivateProfileStringA(section, key, fallback, value, sizeof(value), file.c_str());
  return std::string(value, n);
}

int ReadProfileInt(const std::string& file, const char* section, const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, file.c_str()));
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::vector<std::string> MessageStoreSections(const std::string& profile) {
  std::vector<std::string> out;
  int count = ReadProfileInt(profile, "MessageStores", "NumberOfMessageStores", 0);
  // Entries count from 1, and a gap does not end the list: with a count of 3 and no MessageStore2,
  // sections 1 and 3 are returned.
  for (int i = 1; i <= count; ++i) {
    char key[32];
    std::snprintf(key, sizeof(key), "MessageStore%d", i);
    std::string section = ReadProfileString(profile, "MessageStores", key, "");
    if (!section.empty()) out.push_back(section);
  }
  return out;
}

std::string DefaultStoreSection(const std::string& profile) {
  std::string chosen = ReadProfileString(profile, "MessageStores", "Default", "");
  std::vector<std::string> all = MessageStoreSections(profile);
  // Default counts only if it is spelled exactly like a listed section, upper and lower case
  // included. An empty result means the profile lists no store.
  for (const std::string& s : all)
    if (s == chosen) return s;
  return all.empty() ? std::string() : all.front();
}

std::string StoreDirectory(const std::string& profile, const std::string& section) {
  std::string dir = ReadProfileString(profile, section.c_str(), "Directory", "");
  return dir.empty() ? DirectoryOf(profile) + "STORE" : dir;
}

}  // namespace mapiwin
