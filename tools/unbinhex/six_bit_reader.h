#pragma once
#include <cstdio>

#include "block_input.h"

// Turns the encoded characters into bytes: four characters of 6 bits give three bytes. Tab, line feed,
// carriage return and blank are skipped; ':', the end of the stream or a character outside the alphabet ends
// the data (the last is reported on `errors`). A final group of 2 or 3 characters gives 1 or 2 bytes.
class SixBitReader {
 public:
  // The 64 characters in the order of their values.
  static const char kAlphabet[];
  // What a character read stands for: its value 0 to 63, or one of these.
  enum : signed char { kSkip = -1, kEnd = -2, kBad = -3 };
  static signed char meaning(unsigned char c);

  SixBitReader(BlockInput& input, FILE* errors) : input_(input), errors_(errors) {}

  // Starts a new group.
  void reset() {
    next_ = size_ = 0;
    ended_ = false;
  }

  // The next byte (0 to 255), or EOF once the data has ended.
  int next_byte() {
    if (next_ == size_ && !unpack_group()) return EOF;
    return group_[next_++];
  }

 private:
  int next_value();
  bool unpack_group();

  BlockInput& input_;
  FILE* errors_;
  unsigned char group_[3] = {};
  int next_ = 0;  // position of the next byte in the group
  int size_ = 0;  // bytes in the group: 3, or fewer in a short final group
  bool ended_ = false;
};
