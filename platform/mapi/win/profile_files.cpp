#include "profile_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace mapiwin {
namespace {

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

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
  std::string here = WithSlash(program_directory) + "CORVAN.INI";
  if (Exists(here)) return here;
  char windows[MAX_PATH];
  UINT n = GetWindowsDirectoryA(windows, sizeof(windows));
  return n ? WithSlash(std::string(windows, n)) + "CORVAN.INI" : here;
}

std::vector<std::string> ListUsers(const std::string& users_file) {
  std::vector<char> names(32768);
  DWORD n = GetPrivateProfileStringA("Users", nullptr, "", names.data(), static_cast<DWORD>(names.size()),
                                     users_file.c_str());
  std::vector<std::string> out;
  for (DWORD at = 0; at < n;) {
    std::string name(&names[at]);
    if (name.empty()) break;
    out.push_back(name);
    at += static_cast<DWORD>(name.size()) + 1;
  }
  return out;
}

std::string ProfilePathOf(const std::string& users_file, const std::string& login) {
  if (login.empty()) return std::string();
  std::string dir = ReadProfileString(users_file, "Users", login.c_str(), "");
  return dir.empty() ? std::string() : WithSlash(dir) + "user.prf";
}

std::string ReadProfileString(const std::string& file, const char* section, const char* key, const char* fallback) {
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
  for (const std::string& s : all)
    if (s == chosen) return s;
  return all.empty() ? std::string() : all.front();
}

std::string StoreDirectory(const std::string& profile, const std::string& section) {
  std::string dir = ReadProfileString(profile, section.c_str(), "Directory", "");
  return dir.empty() ? DirectoryOf(profile) + "STORE" : dir;
}

}  // namespace mapiwin
