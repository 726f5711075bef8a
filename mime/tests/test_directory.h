// A directory of its own for one test, named by TMP while it lives; removed with its files at the end.
#pragma once

#include <windows.h>

#include <string>

class TestDirectory {
 public:
  explicit TestDirectory(const char* name) {
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    path_ = std::string(base) + name + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(path_.c_str(), nullptr);
    char previous[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("TMP", previous, sizeof previous);
    hadTmp_ = length > 0 && length < sizeof previous;
    if (hadTmp_) previousTmp_ = previous;
    SetEnvironmentVariableA("TMP", path_.c_str());
  }
  ~TestDirectory() {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        DeleteFileA((path_ + "\\" + found.cFileName).c_str());
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(path_.c_str());
    // The next directory is made beside this one, not inside a removed one.
    SetEnvironmentVariableA("TMP", hadTmp_ ? previousTmp_.c_str() : nullptr);
  }
  TestDirectory(const TestDirectory&) = delete;
  TestDirectory& operator=(const TestDirectory&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string previousTmp_;
  bool hadTmp_ = false;
};
