/*
 * Decodes characters through a 256-entry table that gives each one a value or a negative class.
 * unpack_group gathers four values into three bytes for next_byte to hand out, and once the data
 * has ended it stays ended until reset.
 */
#include "six_bit_reader.h"

#include <array>

const char SixBitReader::kAlphabet[] = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";

namespace {

std::array<signed char, 256> make_meanings() {
  std::array<signed char, 256> meanings;
  // Starting from kBad leaves a rejection for each character not assigned below.
  meanings.fill(SixBitReader::kBad);
  for (int value = 0; value < 64; ++value)
    meanings[static_cast<unsigned char>(SixBitReader::kAlphabet[value])] = static_cast<signed char>(value);
  for (unsigned char c : {'\t', '\n', '\r', ' '}) meanings[c] = SixBitReader::kSkip;
  meanings[':'] = SixBitReader::kEnd;
  return meanings;
}

const std::array<signed char, 256> kMeanings = make_meanings();

}  // namespace

signed char SixBitReader::meaning(unsigned char c) { return kMeanings[c]; }

// The next 6-bit value, or EOF when the data ends here.
int SixBitReader::next_value() {
  for (;;) {
    int c = input_.get();
    if (c == EOF) return EOF;
    signed char m = kMeanings[c];
    if (m >= 0) return m;
    if (m == kSkip) continue;
    if (m == kBad) std::fprintf(errors_, "ERROR: Bad character in BinHex encoding: '%c'\n", c);
    return EOF;
  }
}

bool SixBitReader::unpack_group() {
  next_ = size_ = 0;
  // Without this flag a call after the end would read on past the closing ':'.
  if (ended_) return false;
  int values[4];
  int count = 0;
  // Most groups are four characters in a row with nothing to skip: take them straight from the block.
  if (const unsigned char* c = input_.peek(4)) {
    while (count < 4 && (values[count] = kMeanings[c[count]]) >= 0) ++count;
    if (count == 4)
      input_.skip(4);
    else
      count = 0;
  }
  while (count < 4 && (values[count] = next_value()) != EOF) ++count;
  if (count < 4) {
    ended_ = true;
    // A lone character carries 6 bits, too few for a byte, so it is dropped.
    if (count < 2) return false;
    for (int missing = count; missing < 4; ++missing) values[missing] = 0;
  }
  // The values 1, 2, 3, 4 give the bytes 4, 32 and 196. The casts drop the bits that already went
  // into the byte before.
  group_[0] = static_cast<unsigned char>(values[0] << 2 | values[1] >> 4);
  group_[1] = static_cast<unsigned char>(values[1] << 4 | values[2] >> 2);
  group_[2] = static_cast<unsigned char>(values[2] << 6 | values[3]);
  size_ = count - 1;
  return true;
}
