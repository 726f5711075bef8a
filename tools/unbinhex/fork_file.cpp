/*
 * Collects bytes in a 64 KiB block and remembers the first write error until close reports it.
 */
#include "fork_file.h"

#include <cerrno>

ForkFile::~ForkFile() {
  if (stream_) close();
}

bool ForkFile::open(const std::string& path) {
  stream_ = std::fopen(path.c_str(), "wb");
  if (stream_) block_.resize(1 << 16);
  return stream_ != nullptr;
}

void ForkFile::note_failure() {
  // Keeps the first error; EIO stands in when errno is 0, so that a failure can't pass for
  // success.
  if (!write_error_) write_error_ = errno ? errno : EIO;
}

void ForkFile::write_block() {
  if (std::fwrite(block_.data(), 1, used_, stream_) != used_) note_failure();
  used_ = 0;
}

bool ForkFile::close() {
  if (!stream_) return true;
  write_block();
  if (std::fclose(stream_) != 0) note_failure();
  stream_ = nullptr;
  // Set last, because fclose may change errno.
  errno = write_error_;
  return !write_error_;
}
