/*
 * Gives the store positioned reads, appends, flushes and truncation on one data file, plus the
 * lock file and the renaming and keeping aside of whole files, once for Windows and once for
 * POSIX. A StoreFile tracks its end in size_: Append writes there, Truncate moves it, and ReadEach
 * checks ranges against it. ReadEach joins neighbouring ranges into single reads and leaves
 * isolated ones to the platform's ReadScattered. A process-wide write budget can make appends,
 * flushes and truncations fail at a chosen byte.
 */
#include "store_file.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#endif

namespace mapistore {
namespace {

constexpr size_t kManyRanges = 32;  // from here on a mapping of the file beats a read per range
// Negative means no limit; zero means spent, which also fails Flush and Truncate.
int64_t write_budget = -1;
// Successful StoreFile::Flush calls of the whole process; the flush inside KeepAside is not
// counted.
uint64_t flushes = 0;

bool Counted(bool flushed) {
  if (flushed) ++flushes;
  return flushed;
}

// How much of a write of n bytes the budget lets through.
size_t Allowed(size_t n) {
  // With a budget of 10, a first write of 8 passes whole and a second one gets 2, so its Append
  // writes a torn record and returns false. A write that uses up the budget exactly still
  // succeeds, but the flush after it fails.
  if (write_budget < 0) return n;
  size_t allowed = std::min<size_t>(n, static_cast<size_t>(write_budget));
  write_budget -= static_cast<int64_t>(allowed);
  return allowed;
}

bool BudgetSpent() { return write_budget == 0; }

}  // namespace

void SetWriteBudget(int64_t bytes) { write_budget = bytes; }

// Calls `take` with the range's index in `ranges` and a pointer that holds just for that call.
// Calls come in file order for joined ranges, then for the isolated ones, not in the caller's
// order. A range that fails is skipped and turns the result false while the others are still
// delivered.
bool StoreFile::ReadEach(const std::vector<ByteRange>& ranges,
                         const std::function<void(size_t, const char*)>& take) const {
  const uint64_t kNear = 4096, kMaxSpan = 64u << 20;
  bool all = true;
  std::vector<size_t> order, scattered;
  order.reserve(ranges.size());
  for (size_t i = 0; i < ranges.size(); ++i) {
    // Subtracting from size_ avoids the overflow that at + size could have with offsets from a
    // damaged file; the first test keeps the subtraction from wrapping.
    if (ranges[i].at <= size_ && ranges[i].size <= size_ - ranges[i].at)
      order.push_back(i);
    else
      all = false;
  }
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ranges[a].at < ranges[b].at; });
  std::string span;
  for (size_t k = 0; k < order.size();) {
    size_t first = k;
    uint64_t begin = ranges[order[k]].at, end = begin + ranges[order[k]].size;
    for (++k; k < order.size(); ++k) {
      const ByteRange& next = ranges[order[k]];
      // Reading a small gap is accepted to save a separate read. Ranges at 0 (100 bytes), 3000
      // (50) and 20000 (10): the second starts within 100 + 4096 and joins, making the span 0 to
      // 3050; the third lies past 7146 and starts anew. kMaxSpan limits joining, so one larger
      // range is still read whole.
      if (next.at > end + kNear || next.at + next.size - begin > kMaxSpan) break;
      // Ranges may overlap or lie inside one another, so the end must not move back.
      end = std::max(end, next.at + next.size);
    }
    if (k - first == 1) {
      scattered.push_back(order[first]);
      continue;
    }
    if (!ReadAt(begin, static_cast<size_t>(end - begin), span)) {
      all = false;
      continue;
    }
    for (size_t i = first; i < k; ++i) take(order[i], span.data() + (ranges[order[i]].at - begin));
  }
  // ReadScattered stands first so that it runs even when an earlier range has failed.
  return ReadScattered(ranges, scattered, take) && all;
}

uint64_t FlushCount() { return flushes; }

#ifdef _WIN32

namespace {
HANDLE H(intptr_t h) { return reinterpret_cast<HANDLE>(h); }

// The offset travels in the OVERLAPPED, so the handle's file pointer does not matter. Counts are
// 32 bits wide, hence the pieces of at most 1 GB; a write of zero bytes counts as failure, or the
// loop would not end.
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
  // A writer does not share writing, so a second writer gets the sharing violation reported as
  // MAPI_E_BUSY, while readers can open beside it. Sharing deletion allows the file to be renamed
  // or replaced while it is open.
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

// Succeeds only with all n bytes; reaching the end of the file early is a failure, after which
// `out` has its full size but not its full content.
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
  // The end moves only after a successful write, so after a failed one the next Append starts at
  // the same offset.
  if (ok) size_ += allowed;
  return ok && allowed == data.size();
}

bool StoreFile::Flush() { return Counted(!BudgetSpent() && FlushFileBuffers(H(handle_))); }

bool StoreFile::Truncate(uint64_t size) {
  if (BudgetSpent()) return false;
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(size);
  if (!SetFilePointerEx(H(handle_), to, nullptr, FILE_BEGIN) || !SetEndOfFile(H(handle_))) return false;
  size_ = size;
  return true;
}

bool StoreFile::ReadScattered(const std::vector<ByteRange>& ranges, const std::vector<size_t>& which,
                              const std::function<void(size_t, const char*)>& take) const {
  // Below kManyRanges, or when mapping fails, each range is read on its own: 31 ranges take 31
  // reads, 32 share one mapping. The mapped path checks no bounds, so `which` must hold indices
  // that ReadEach has already checked.
  HANDLE map =
      which.size() < kManyRanges ? nullptr : CreateFileMappingA(H(handle_), nullptr, PAGE_READONLY, 0, 0, nullptr);
  const char* view = map ? static_cast<const char*>(MapViewOfFile(map, FILE_MAP_READ, 0, 0, 0)) : nullptr;
  bool ok = true;
  std::string bytes;
  for (size_t i : which) {
    if (view)
      take(i, view + ranges[i].at);
    else if (ReadAt(ranges[i].at, ranges[i].size, bytes))
      take(i, bytes.data());
    else
      ok = false;
  }
  if (view) UnmapViewOfFile(view);
  if (map) CloseHandle(map);
  return ok;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Does not overwrite an existing `to`: the link fails, and so does the copy with its TRUE
// argument. After a link both names share the same data, so `from` must then be replaced, not
// changed in place, for the kept file to stay as it was.
bool KeepAside(const std::string& from, const std::string& to) {
  if (CreateHardLinkA(to.c_str(), from.c_str(), nullptr)) return true;
  if (!CopyFileA(from.c_str(), to.c_str(), TRUE)) return false;
  HANDLE h = CreateFileA(to.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool flushed = h != INVALID_HANDLE_VALUE && FlushFileBuffers(h);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  return flushed;
}

SCODE StoreLock::Acquire(const std::string& path, std::unique_ptr<StoreLock>& out) {
  // Share mode 0 makes the open handle itself the lock; closing it releases the lock, and the lock
  // file stays behind.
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
  // A writable open creates a missing file, which then has size 0. Writers are not kept apart
  // here; that takes StoreLock.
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
  // Counts a partial write too, so size_ matches what reached the file and the caller can Truncate
  // back to the earlier size.
  size_ += done;
  return done == data.size();
}

// A spent budget skips the system call, so a simulated failure neither flushes nor counts.
bool StoreFile::Flush() { return Counted(!BudgetSpent() && fdatasync(static_cast<int>(handle_)) == 0); }

bool StoreFile::Truncate(uint64_t size) {
  if (BudgetSpent() || ftruncate(static_cast<int>(handle_), static_cast<off_t>(size)) != 0) return false;
  size_ = size;
  return true;
}

bool StoreFile::ReadScattered(const std::vector<ByteRange>& ranges, const std::vector<size_t>& which,
                              const std::function<void(size_t, const char*)>& take) const {
  // mmap rejects a length of zero, hence the size test; MAP_FAILED then selects the plain reads,
  // as it does for few ranges or a failed mapping.
  void* map = which.size() < kManyRanges || size_ == 0
                  ? MAP_FAILED
                  : mmap(nullptr, static_cast<size_t>(size_), PROT_READ, MAP_SHARED, static_cast<int>(handle_), 0);
  bool ok = true;
  std::string bytes;
  for (size_t i : which) {
    if (map != MAP_FAILED)
      take(i, static_cast<const char*>(map) + ranges[i].at);
    else if (ReadAt(ranges[i].at, ranges[i].size, bytes))
      take(i, bytes.data());
    else
      ok = false;
  }
  if (map != MAP_FAILED) munmap(map, static_cast<size_t>(size_));
  return ok;
}

bool ReplaceFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

bool KeepAside(const std::string& from, const std::string& to) {
  if (link(from.c_str(), to.c_str()) == 0) return true;
  int in = ::open(from.c_str(), O_RDONLY);
  // O_EXCL keeps an existing kept file from being overwritten when link failed because the name is
  // taken.
  int out = in < 0 ? -1 : ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  bool ok = out >= 0;
  char block[1 << 16];
  // Ends at a read of 0, the end of the file; a read error or a short write clears ok. The copy
  // counts as kept only once fsync succeeds.
  for (ssize_t n; ok && (n = read(in, block, sizeof block)) != 0;)
    ok = n > 0 && write(out, block, static_cast<size_t>(n)) == n;
  ok = ok && fsync(out) == 0;
  if (in >= 0) ::close(in);
  if (out >= 0) ::close(out);
  return ok;
}

SCODE StoreLock::Acquire(const std::string& path, std::unique_ptr<StoreLock>& out) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
  if (fd < 0) return MAPI_E_NO_ACCESS;
  // LOCK_NB returns at once instead of waiting for the other holder. The lock belongs to this open
  // descriptor, so it lasts as long as the StoreLock and ends with the process even after a crash.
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
