#pragma once
#include <array>
#include <cstdint>

// CRC-16/XMODEM (polynomial 0x1021, register starting at 0, most significant bit first) in its augmented form:
// every byte is shifted into the register bit by bit, feeding back the polynomial for each bit shifted out,
// and the checksum is the register after two more zero bytes. `add` does the eight bit steps of one byte with
// one table look-up; the table holds what those steps feed back for each value of the register's high byte.
class Crc16 {
 public:
  static constexpr uint16_t kPolynomial = 0x1021;

  // One bit step of the definition: shift the register left, put the data bit into bit 0, and XOR the
  // polynomial when the bit shifted out was set.
  static constexpr uint16_t shift_bit(uint16_t reg, unsigned bit) {
    bool carry = reg & 0x8000;
    reg = static_cast<uint16_t>(reg << 1 | bit);
    return carry ? static_cast<uint16_t>(reg ^ kPolynomial) : reg;
  }

  void reset() { register_ = 0; }
  void add(unsigned char byte) {
    register_ = static_cast<uint16_t>((register_ << 8 | byte) ^ kFeedback[register_ >> 8]);
  }
  uint16_t register_value() const { return register_; }
  // The checksum: the register with two zero bytes shifted in (the register itself is left as it is).
  uint16_t value() const;

 private:
  static const std::array<uint16_t, 256> kFeedback;
  uint16_t register_ = 0;
};
