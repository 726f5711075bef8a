#pragma once
#include <cstdio>
#include <string>
#include <vector>

// The file a fork is written to, filled in large blocks. Without `open` it takes the bytes and keeps none.
// Whatever was put stays in the file when the object goes away.
class ForkFile {
 public:
  ForkFile() = default;
  ForkFile(const ForkFile&) = delete;
  ForkFile& operator=(const ForkFile&) = delete;
  ~ForkFile();

  // Creates the file ("wb"); false with errno set when it cannot be opened.
  bool open(const std::string& path);
  void put(unsigned char byte) {
    if (!stream_) return;
    block_[used_++] = byte;
    if (used_ == block_.size()) write_block();
  }
  // Writes what is left and closes the file; false with errno set when any write failed.
  bool close();

 private:
  void write_block();
  void note_failure();

  FILE* stream_ = nullptr;
  std::vector<unsigned char> block_;
  size_t used_ = 0;
  int write_error_ = 0;
};
