#include "store_file.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#endif

namespace mapistore {
namespace {

int64_t write_budget = -1;

// How much of a write of n bytes the budget lets through.
size_t Allowed(size_t n) {
  if (write_budget < 0) return n;
  size_t allowed = std::min<size_t>(n, static_cast<size_t>(write_budget));
  write_budget -= static_cast<int64_t>(allowed);
  return allowed;
}

bool BudgetSpent() { return write_budget == 0; }

}  // namespace

void SetWriteBudget(int64_t bytes) { write_budget = bytes; }

#ifdef _WIN32

namespace {
HANDLE H(intptr_t h) { return reinterpret_cast<HANDLE>(h); }

bool WriteAt(HANDLE h, uint64_t offset, const char* data, size_t n) {
  while (n > 0) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(n, 1u << 30)), done = 0;
    if (!WriteFile(h, data, chunk, &done, &at) || done == 0) return false;
    data += done;
    n -= done;
    offset += done;
  }
  return true;
}
}  // namespace

SCODE StoreFile::Open(const std::string& path, bool writable, std::unique_ptr<StoreFile>& out) {
  DWORD access = GENERIC_READ | (writable ? GENERIC_WRITE : 0);
  DWORD share = FILE_SHARE_READ | FILE_SHARE_DELETE | (writable ? 0 : FILE_SHARE_WRITE);
  HANDLE h = CreateFileA(path.c_str(), access, share, nullptr, writable ? OPEN_ALWAYS : OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    DWORD e = GetLastError();
    if (e == ERROR_SHARING_VIOLATION) return MAPI_E_BUSY;
    return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND ? MAPI_E_NOT_FOUND : MAPI_E_NO_ACCESS;
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(h, &size)) {
    CloseHandle(h);
    return MAPI_E_DISK_ERROR;
  }
  out.reset(new StoreFile());
  out->handle_ = reinterpret_cast<intptr_t>(h);
  out->size_ = static_cast<uint64_t>(size.QuadPart);
  return S_OK;
}

StoreFile::~StoreFile() { CloseHandle(H(handle_)); }

bool StoreFile::ReadAt(uint64_t offset, size_t n, std::string& out) const {
  out.resize(n);
  size_t got = 0;
  while (got < n) {
    OVERLAPPED at{};
    uint64_t where = offset + got;
    at.Offset = static_cast<DWORD>(where);
    at.OffsetHigh = static_cast<DWORD>(where >> 32);
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(n - got, 1u << 30)), done = 0;
    if (!ReadFile(H(handle_), &out[got], chunk, &done, &at) || done == 0) return false;
    got += done;
  }
  return true;
}

bool StoreFile::Append(const std::string& data) {
  size_t allowed = Allowed(data.size());
  bool ok = WriteAt(H(handle_), size_, data.data(), allowed);
  if (ok) size_ += allowed;
  return ok && allowed == data.size();
}

bool StoreFile::Flush() { return !BudgetSpent() && FlushFileBuffers(H(handle_)); }

bool StoreFile::Truncate(uint64_t size) {
  if (BudgetSpent()) return false;
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(size);
  if (!SetFilePointerEx(H(handle_), to, nullptr, FILE_BEGIN) || !SetEndOfFile(H(handle_))) return false;
  size_ = size;
  return true;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

SCODE StoreLock::Acquire(const std::string& path, std::unique_ptr<StoreLock>& out) {
  HANDLE h =
      CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION ? MAPI_E_BUSY : MAPI_E_NO_ACCESS;
  out.reset(new StoreLock());
  out->handle_ = reinterpret_cast<intptr_t>(h);
  return S_OK;
}

StoreLock::~StoreLock() { CloseHandle(H(handle_)); }

#else

SCODE StoreFile::Open(const std::string& path, bool writable, std::unique_ptr<StoreFile>& out) {
  int fd = ::open(path.c_str(), writable ? O_RDWR | O_CREAT : O_RDONLY, 0644);
  if (fd < 0) return errno == ENOENT ? MAPI_E_NOT_FOUND : MAPI_E_NO_ACCESS;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    ::close(fd);
    return MAPI_E_DISK_ERROR;
  }
  out.reset(new StoreFile());
  out->handle_ = fd;
  out->size_ = static_cast<uint64_t>(st.st_size);
  return S_OK;
}

StoreFile::~StoreFile() { ::close(static_cast<int>(handle_)); }

bool StoreFile::ReadAt(uint64_t offset, size_t n, std::string& out) const {
  out.resize(n);
  size_t got = 0;
  while (got < n) {
    ssize_t r = pread(static_cast<int>(handle_), &out[got], n - got, static_cast<off_t>(offset + got));
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

bool StoreFile::Append(const std::string& data) {
  size_t allowed = Allowed(data.size());
  size_t done = 0;
  while (done < allowed) {
    ssize_t w = pwrite(static_cast<int>(handle_), data.data() + done, allowed - done, static_cast<off_t>(size_ + done));
    if (w <= 0) break;
    done += static_cast<size_t>(w);
  }
  size_ += done;
  return done == data.size();
}

bool StoreFile::Flush() { return !BudgetSpent() && fdatasync(static_cast<int>(handle_)) == 0; }

bool StoreFile::Truncate(uint64_t size) {
  if (BudgetSpent() || ftruncate(static_cast<int>(handle_), static_cast<off_t>(size)) != 0) return false;
  size_ = size;
  return true;
}

bool ReplaceFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

SCODE StoreLock::Acquire(const std::string& path, std::unique_ptr<StoreLock>& out) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
  if (fd < 0) return MAPI_E_NO_ACCESS;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return MAPI_E_BUSY;
  }
  out.reset(new StoreLock());
  out->handle_ = fd;
  return S_OK;
}

StoreLock::~StoreLock() { ::close(static_cast<int>(handle_)); }

#endif

}  // namespace mapistore
