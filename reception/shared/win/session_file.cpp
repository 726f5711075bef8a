#include "session_file.h"

namespace {

std::string TemporaryFolder() {
  char folder[MAX_PATH] = "C:\\";
  DWORD length = GetEnvironmentVariableA("TMP", folder, sizeof folder);
  if (length == 0 || length >= sizeof folder) return "C:\\";
  std::string path(folder, length);
  if (path.back() != '\\' && path.back() != '/') path += '\\';
  return path;
}

}  // namespace

bool SessionFile::Make() {
  if (!name_.empty()) return true;
  char name[MAX_PATH];
  if (!GetTempFileNameA(TemporaryFolder().c_str(), prefix_, 0, name)) return false;
  name_ = name;
  // Read access only, sharing reading and writing: the session's writer and the converter open it as usual;
  // a deletion by anyone else fails while the hold lasts.
  hold_ = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  return true;
}

void SessionFile::Remove() {
  if (hold_ != INVALID_HANDLE_VALUE) CloseHandle(hold_);
  hold_ = INVALID_HANDLE_VALUE;
  if (!name_.empty()) DeleteFileA(name_.c_str());
  name_.clear();
}

void RemoveAbandonedSessionFiles(const char* prefix) {
  std::string folder = TemporaryFolder();
  WIN32_FIND_DATAA found;
  // GetTempFileName takes the prefix's first three letters.
  HANDLE search = FindFirstFileA((folder + std::string(prefix).substr(0, 3) + "*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((folder + found.cFileName).c_str());
  } while (FindNextFileA(search, &found));
  FindClose(search);
}
