// The lock that serialises updates of a users file among processes: a lock file beside it (CORVAN.LCK),
// opened without sharing for as long as the update runs. A process that ends lets go of it with its handles.
#pragma once

#include <windows.h>

#include <string>

namespace profile {

class UsersFileLock {
 public:
  UsersFileLock() = default;
  ~UsersFileLock();
  UsersFileLock(const UsersFileLock&) = delete;
  UsersFileLock& operator=(const UsersFileLock&) = delete;

  // Waits up to `timeoutMs` for the lock of `usersFile`; false when it could not be had.
  bool Acquire(const std::string& usersFile, DWORD timeoutMs);
  void Release();

  // The lock file of a users file: its name with the extension LCK.
  static std::string LockFileOf(const std::string& usersFile);

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace profile
