/*
 * Holding the lock means keeping an unshared handle open on the lock file: Acquire retries the
 * open until it succeeds or time runs out, and Release or the destructor closes it.
 */
#include "users_lock.h"

namespace profile {

UsersFileLock::~UsersFileLock() { Release(); }

std::string UsersFileLock::LockFileOf(const std::string& usersFile) {
  size_t name = usersFile.find_last_of("\\/:");
  size_t dot = usersFile.rfind('.');
  if (dot == std::string::npos || (name != std::string::npos && dot < name)) return usersFile + ".LCK";
  return usersFile.substr(0, dot) + ".LCK";
}

bool UsersFileLock::Acquire(const std::string& usersFile, DWORD timeoutMs) {
  // A handle still held from before would make the open below fail with a sharing violation.
  Release();
  std::string path = LockFileOf(usersFile);
  ULONGLONG start = GetTickCount64();
  for (;;) {
    file_ = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
    if (file_ != INVALID_HANDLE_VALUE) return true;
    // Only another holder is worth waiting for; a folder that cannot take the file never will.
    if (GetLastError() != ERROR_SHARING_VIOLATION || GetTickCount64() - start >= timeoutMs) return false;
    Sleep(10);
  }
}

void UsersFileLock::Release() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  file_ = INVALID_HANDLE_VALUE;
}

}  // namespace profile
