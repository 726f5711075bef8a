// The operating-system seam of the store: one data file written only at its end, flushed to disk, and an
// exclusive lock file that keeps a second writer out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mapi_status.h"

namespace mapistore {

struct ByteRange {
  uint64_t at = 0;
  uint32_t size = 0;
};

class StoreFile {
 public:
  // Opens (writable: creates when missing) the data file.
  static SCODE Open(const std::string& path, bool writable, std::unique_ptr<StoreFile>& out);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  uint64_t size() const { return size_; }
  bool ReadAt(uint64_t offset, size_t n, std::string& out) const;
  // Many small ranges at once: `take` gets each range's index and bytes (valid during the call). Ranges near
  // each other are read as one, the others through a mapping of the file when there are many. False when any
  // is not inside the file or cannot be read (the others are still taken).
  bool ReadEach(const std::vector<ByteRange>& ranges, const std::function<void(size_t, const char*)>& take) const;
  // Writes at the end. On failure the file may hold a part of the data; the caller truncates.
  bool Append(const std::string& data);
  bool Flush();
  bool Truncate(uint64_t size);

 private:
  StoreFile() = default;
  bool ReadScattered(const std::vector<ByteRange>& ranges, const std::vector<size_t>& which,
                     const std::function<void(size_t, const char*)>& take) const;
  intptr_t handle_ = -1;
  uint64_t size_ = 0;
};

// Replaces `to` by `from` in one step (the data of `from` must already be flushed).
bool ReplaceFile(const std::string& from, const std::string& to);
// Gives the file `from` a second name `to` (a new one), as a link or else as a flushed copy.
bool KeepAside(const std::string& from, const std::string& to);
bool FileExists(const std::string& path);

class StoreLock {
 public:
  // MAPI_E_BUSY when another process holds the lock.
  static SCODE Acquire(const std::string& path, std::unique_ptr<StoreLock>& out);
  ~StoreLock();

 private:
  StoreLock() = default;
  intptr_t handle_ = -1;
};

// Flushes that reached the disk in this process, for the benchmark.
uint64_t FlushCount();

// Test seam: after `bytes` more bytes have been written, every write fails, as if the process died there.
// A negative value writes without limit.
void SetWriteBudget(int64_t bytes);

}  // namespace mapistore
