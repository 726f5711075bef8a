#include "crc16.h"

namespace {

// The eight bit steps of a zero byte on a register whose high byte is `high` and low byte 0. The low byte and
// the data byte only move up during those steps and never reach the top bit, so this is all the feedback.
constexpr std::array<uint16_t, 256> make_feedback_table() {
  std::array<uint16_t, 256> table{};
  for (unsigned high = 0; high < 256; ++high) {
    uint16_t reg = static_cast<uint16_t>(high << 8);
    for (int bit = 0; bit < 8; ++bit) reg = Crc16::shift_bit(reg, 0);
    table[high] = reg;
  }
  return table;
}

}  // namespace

const std::array<uint16_t, 256> Crc16::kFeedback = make_feedback_table();

uint16_t Crc16::value() const {
  Crc16 finished = *this;
  finished.add(0);
  finished.add(0);
  return finished.register_;
}
