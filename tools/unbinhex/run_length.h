#pragma once
#include <cstdio>

#include "six_bit_reader.h"

// Undoes the run-length coding: 0x90 followed by n repeats the byte before it so that it occurs n times in
// all; 0x90 followed by 0 is one 0x90 byte (which a later run repeats); 0x90 followed by 1 adds nothing.
class RunLengthExpander {
 public:
  static constexpr int kMarker = 0x90;

  explicit RunLengthExpander(SixBitReader& bytes) : bytes_(bytes) {}

  void reset() { last_ = repeats_left_ = 0; }

  // The next expanded byte (0 to 255), or EOF once the data has ended.
  int next() {
    if (repeats_left_ > 0) {
      --repeats_left_;
      return last_;
    }
    for (;;) {
      int byte = bytes_.next_byte();
      if (byte != kMarker) {
        if (byte != EOF) last_ = byte;
        return byte;
      }
      int count = bytes_.next_byte();
      if (count == EOF) return EOF;
      if (count == 0) return last_ = kMarker;
      if (count >= 2) {
        repeats_left_ = count - 2;
        return last_;
      }
    }
  }

 private:
  SixBitReader& bytes_;
  int last_ = 0;
  int repeats_left_ = 0;
};
