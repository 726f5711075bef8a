/*
 * Reads a disk file through stdio, or a block of memory, under one rule: the position moves
 * forward by the bytes really read and can be set anywhere from 0 up to the length. The length of
 * a disk file is measured once, in Open, and later seeks are checked against that number.
 */
#include "mime_file.h"

#include <cerrno>
#include <cstring>

namespace mime {

bool StdioMimeFile::Open(const std::string& name, int* error) {
  Close();
  errno = 0;
  file_ = std::fopen(name.c_str(), "rb");
  if (file_ == nullptr) {
    *error = errno;
    return false;
  }
  // The readers keep buffers of their own.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  long length = -1;
  if (std::fseek(file_, 0, SEEK_END) == 0) length = std::ftell(file_);
  // Where long has 64 bits, a file of 4 GiB or more is refused here, because positions and lengths
  // are kept in 32 bits.
  if (length < 0 || static_cast<unsigned long>(length) > 0xFFFFFFFFUL || std::fseek(file_, 0, SEEK_SET) != 0) {
    *error = errno != 0 ? errno : EFBIG;
    // The error number is stored before this call, since closing the file may change errno.
    Close();
    return false;
  }
  length_ = static_cast<uint32_t>(length);
  position_ = 0;
  return true;
}

void StdioMimeFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  position_ = length_ = 0;
}

long StdioMimeFile::Read(void* buffer, long count) {
  if (file_ == nullptr || count < 0) return -1;
  size_t got = std::fread(buffer, 1, static_cast<size_t>(count), file_);
  // A short count is a failure only with the stream's error flag set; otherwise the file has ended
  // and the bytes read still count.
  if (got < static_cast<size_t>(count) && std::ferror(file_)) return -1;
  position_ += static_cast<uint32_t>(got);
  return static_cast<long>(got);
}

bool StdioMimeFile::Seek(uint32_t position) {
  if (file_ == nullptr || position > length_ || std::fseek(file_, static_cast<long>(position), SEEK_SET) != 0)
    return false;
  position_ = position;
  return true;
}

long MemoryMimeFile::Read(void* buffer, long count) {
  if (count < 0) return -1;
  // Cannot wrap, because Seek and Read keep the position at or below the length; at the end it is
  // 0 and Read returns 0.
  uint32_t available = length_ - position_;
  uint32_t n = static_cast<uint32_t>(count) < available ? static_cast<uint32_t>(count) : available;
  std::memcpy(buffer, data_ + position_, n);
  position_ += n;
  return static_cast<long>(n);
}

bool MemoryMimeFile::Seek(uint32_t position) {
  if (position > length_) return false;
  position_ = position;
  return true;
}

}  // namespace mime
