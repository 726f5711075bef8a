#include "users_file.h"

#include <windows.h>

#include "profile_paths.h"
#include "profile_strings.h"
#include "users_lock.h"

namespace profile {
namespace {

// Long enough for any number of users being made at once; a holder that hangs fails the update instead.
constexpr DWORD kLockWaitMs = 30000;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string FullDirectory(const std::string& directory) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(directory.c_str(), sizeof full, full, nullptr);
  std::string path = length && length < sizeof full ? std::string(full, length) : directory;
  while (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

}  // namespace

UsersFile::UsersFile(std::string path, UserNames names) : path_(std::move(path)), names_(std::move(names)) {}

bool UsersFile::Locate(const std::string& programDirectory, const UserNames& names, UsersFile& found) {
  std::string here = PathInDirectory(programDirectory, names.usersFile);
  if (Exists(here)) {
    found = UsersFile(here, names);
    return true;
  }
  char windows[MAX_PATH];
  UINT length = GetWindowsDirectoryA(windows, sizeof windows);
  if (length == 0 || length >= sizeof windows) return false;
  found = UsersFile(PathInDirectory(std::string(windows, length), names.usersFile), names);
  return true;
}

std::string UsersFile::DirectoryOf(const std::string& login) const {
  if (login.empty()) return std::string();
  return ReadProfileString(path_, names_.section.c_str(), login.c_str(), "");
}

std::string UsersFile::ProfileIn(const std::string& directory) const {
  return PathInDirectory(directory, names_.profileFile);
}

std::vector<std::string> UsersFile::Logins() const {
  std::string list = ReadProfileString(path_, names_.section.c_str(), nullptr, "");
  std::vector<std::string> logins;
  for (size_t at = 0; at < list.size();) {
    size_t end = list.find('\0', at);
    if (end == std::string::npos) end = list.size();
    if (end > at) logins.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return logins;
}

std::string UsersFile::LoginOfDirectory(const std::string& directory) const {
  std::string wanted = FullDirectory(directory);
  for (const std::string& login : Logins()) {
    std::string listed = DirectoryOf(login);
    if (!listed.empty() && lstrcmpiA(FullDirectory(listed).c_str(), wanted.c_str()) == 0) return login;
  }
  return std::string();
}

bool UsersFile::Register(const std::string& login, const std::string& directory) const {
  // The profile calls rewrite the whole file: without the lock, two processes adding a user at once each
  // write back the file as they read it, and one of the users is lost.
  UsersFileLock lock;
  if (!lock.Acquire(path_, kLockWaitMs)) return false;
  bool written = WriteProfileString(path_, names_.section.c_str(), login.c_str(), directory.c_str());
  FlushProfile(path_);
  return written;
}

}  // namespace profile
