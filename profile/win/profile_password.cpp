#include "profile_password.h"

#include <windows.h>
#include <io.h>

#include <cerrno>
#include <cstring>

#include "file_errors.h"
#include "fx_exception.h"
#include "profile_digest.h"
#include "profile_strings.h"

namespace profile {
namespace {

constexpr char kSystem[] = "System";
constexpr char kPassword[] = "Password";
// Far more than any profile whose digest can be made: a file this large is not read at all.
constexpr LONGLONG kMaxReadSize = 1 << 20;

PasswordFailure FileFailure(const std::string& path, const std::string& reason) {
  return {"Accessing profile \"" + path + "\"\n(" + reason + ")", "Error"};
}

PasswordFailure OsFailure(const std::string& path, DWORD error) {
  return FileFailure(path, mime::FileErrorText(CFileException::OsErrorToException(static_cast<LONG>(error))));
}

PasswordFailure TooLarge(const std::string& path) {
  return FileFailure(path, "Profile larger than " + std::to_string(profile_digest::kMaxProfileSize) + " bytes");
}

// The profile's bytes as they are on disk, with nobody writing meanwhile.
bool ReadProfileBytes(const std::string& path, std::string& text, PasswordFailure& failure) {
  FlushProfile(path);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    failure = OsFailure(path, GetLastError());
    return false;
  }
  LARGE_INTEGER size{};
  bool read = GetFileSizeEx(file, &size) != FALSE;
  if (read && size.QuadPart > kMaxReadSize) {
    CloseHandle(file);
    failure = TooLarge(path);
    return false;
  }
  text.assign(read ? static_cast<size_t>(size.QuadPart) : 0, '\0');
  DWORD got = 0;
  read = read && (text.empty() || ReadFile(file, &text[0], static_cast<DWORD>(text.size()), &got, nullptr));
  DWORD error = GetLastError();
  CloseHandle(file);
  if (!read || got != text.size()) {
    failure = OsFailure(path, read ? ERROR_HANDLE_EOF : error);
    return false;
  }
  return true;
}

// Replaces the profile with `text` in one step: written beside it, then moved over it.
bool ReplaceProfile(const std::string& path, const std::string& text, PasswordFailure& failure) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    failure = OsFailure(path, ERROR_ACCESS_DENIED);
    return false;
  }
  size_t slash = path.find_last_of("\\/");
  std::string directory = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  char temporary[MAX_PATH];
  if (!GetTempFileNameA(directory.c_str(), "prf", 0, temporary)) {
    failure = OsFailure(path, GetLastError());
    return false;
  }
  HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  bool done = file != INVALID_HANDLE_VALUE &&
              WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
              written == text.size() && FlushFileBuffers(file);
  DWORD error = GetLastError();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (done) {
    done = MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    error = GetLastError();
  }
  if (!done) {
    DeleteFileA(temporary);
    failure = OsFailure(path, error ? error : ERROR_WRITE_FAULT);
  }
  return done;
}

}  // namespace

bool SetProfilePassword(const std::string& path, const std::string& password, PasswordFailure& failure) {
  failure = PasswordFailure();
  std::string text, stored, emptied, digest, replaced;
  if (!ReadProfileBytes(path, text, failure)) return false;
  if (!profile_digest::SplitStoredDigest(text, stored, emptied)) {
    // No key yet, so no digest to lose: the key is made empty first.
    WriteProfileString(path, kSystem, kPassword, "");
    if (!ReadProfileBytes(path, text, failure)) return false;
    if (!profile_digest::SplitStoredDigest(text, stored, emptied)) {
      failure = OsFailure(path, ERROR_WRITE_FAULT);
      return false;
    }
  }
  if (!profile_digest::MakeDigest(password, emptied, digest)) {
    failure = TooLarge(path);
    return false;
  }
  profile_digest::WithStoredDigest(text, digest, replaced);
  return ReplaceProfile(path, replaced, failure);
}

bool CheckProfilePassword(const std::string& path, const std::string& password, PasswordFailure& failure) {
  failure = PasswordFailure();
  if (_access(path.c_str(), 6) != 0) {
    failure = {"Unable to access profile \"" + path + "\", " + std::strerror(errno), "Warning"};
    return false;
  }
  std::string text, stored, emptied, digest;
  if (!ReadProfileBytes(path, text, failure)) return false;
  if (!profile_digest::SplitStoredDigest(text, stored, emptied) || stored.empty()) return false;
  if (!profile_digest::MakeDigest(password, emptied, digest)) {
    failure = TooLarge(path);
    return false;
  }
  return stored == digest;
}

bool HasProfilePassword(const std::string& path) {
  PasswordFailure failure;
  std::string text, stored, emptied;
  if (!ReadProfileBytes(path, text, failure)) return true;
  return profile_digest::SplitStoredDigest(text, stored, emptied) && !stored.empty();
}

}  // namespace profile
