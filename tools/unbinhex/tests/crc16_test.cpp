/*
 * Checks the table-driven Crc16 against a separate bit-by-bit calculation and a known checksum.
 * The reference code uses neither the table nor shift_bit, so a mistake there cannot hide in both
 * results.
 */
#include "crc16.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The definition, bit by bit: shift the register left, put the data bit into bit 0, XOR 0x1021 when the bit
// shifted out was set.
uint16_t shift_in_byte(uint16_t reg, unsigned char byte) {
  for (int bit = 7; bit >= 0; --bit) {
    bool out = reg & 0x8000;
    reg = static_cast<uint16_t>(reg << 1 | (byte >> bit & 1));
    if (out) reg ^= 0x1021;
  }
  return reg;
}

uint16_t bit_serial_crc(const std::string& bytes) {
  uint16_t reg = 0;
  for (char c : bytes) reg = shift_in_byte(reg, static_cast<unsigned char>(c));
  // The two zero bytes push the last data bits through the register, as value() does.
  return shift_in_byte(shift_in_byte(reg, 0), 0);
}

}  // namespace

TEST(Crc16, TableStepsMatchTheBitSerialDefinitionByteForByte) {
  // The fixed seed makes each run use the same bytes, so a failure can be repeated.
  std::mt19937 random(7);
  Crc16 crc;
  uint16_t reg = 0;
  for (int i = 0; i < 200000; ++i) {
    unsigned char byte = static_cast<unsigned char>(random());
    crc.add(byte);
    reg = shift_in_byte(reg, byte);
    // Comparing the register after each byte stops at the first one that goes wrong, where a final
    // checksum would only show that something did.
    ASSERT_EQ(crc.register_value(), reg) << "after byte " << i;
  }
  EXPECT_EQ(crc.value(), shift_in_byte(shift_in_byte(reg, 0), 0));
}

TEST(Crc16, IsCrc16Xmodem) {
  for (const std::string& text : {std::string(), std::string("123456789"), std::string(1000, '\x90')}) {
    Crc16 crc;
    for (char c : text) crc.add(static_cast<unsigned char>(c));
    EXPECT_EQ(crc.value(), bit_serial_crc(text)) << text;
  }
  Crc16 check;
  for (char c : std::string("123456789")) check.add(static_cast<unsigned char>(c));
  // 0x31C3 is the published check value of CRC-16/XMODEM for "123456789".
  EXPECT_EQ(check.value(), 0x31C3);
  check.reset();
  // A zero register stays zero when zero bytes are shifted in, so this shows that reset cleared
  // it.
  EXPECT_EQ(check.value(), 0);
}
