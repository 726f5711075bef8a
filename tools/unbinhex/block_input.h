#pragma once
#include <cstdio>
#include <vector>

// Hands out the bytes of a stdio stream one at a time, reading it in large blocks.
class BlockInput {
 public:
  explicit BlockInput(FILE* stream) : stream_(stream), block_(1 << 16) {}

  // The next byte (0 to 255), or EOF at the end of the stream.
  int get() {
    if (next_ == end_ && !refill()) return EOF;
    return block_[next_++];
  }

  // The next `count` bytes when the block holds them (they stay unread until `skip`), else null.
  const unsigned char* peek(size_t count) const { return end_ - next_ >= count ? &block_[next_] : nullptr; }
  void skip(size_t count) { next_ += count; }

 private:
  bool refill() {
    next_ = 0;
    end_ = std::fread(block_.data(), 1, block_.size(), stream_);
    return end_ > 0;
  }

  FILE* stream_;
  std::vector<unsigned char> block_;
  size_t next_ = 0;
  size_t end_ = 0;
};
