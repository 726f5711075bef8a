#include "entry_id.h"

#include <cstring>

void CEntryID::Assign(const void* bytes, uint32_t length) {
  const auto* first = static_cast<const uint8_t*>(bytes);
  if (length == 0 || first == nullptr) {
    bytes_.clear();
    return;
  }
  bytes_.assign(first, first + length);
}

int CEntryID::IsEqual(uint32_t length, const void* bytes) const {
  if (length != Length()) return 0;
  return length == 0 || std::memcmp(bytes_.data(), bytes, length) == 0;
}

namespace {

const char kDigits[] = "0123456789ABCDEF";

int Nibble(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

std::string EntryIdText(const void* bytes, uint32_t length) {
  std::string text;
  for (int shift = 28; shift >= 0; shift -= 4) text += kDigits[(length >> shift) & 0xF];
  const auto* at = static_cast<const uint8_t*>(bytes);
  for (uint32_t i = 0; i < length; ++i) {
    text += kDigits[at[i] >> 4];
    text += kDigits[at[i] & 0xF];
  }
  return text;
}

bool ParseEntryIdText(const std::string& text, CEntryID& out) {
  if (text.size() < 8) return false;
  uint32_t length = 0;
  for (size_t i = 0; i < 8; ++i) {
    int nibble = Nibble(text[i]);
    if (nibble < 0) return false;
    length = (length << 4) | static_cast<uint32_t>(nibble);
  }
  if (length > kMaxEntryIdTextBytes || text.size() != 8 + 2 * static_cast<size_t>(length)) return false;
  std::vector<uint8_t> bytes(length);
  for (uint32_t k = 0; k < length; ++k) {
    int high = Nibble(text[8 + 2 * k]), low = Nibble(text[9 + 2 * k]);
    if (high < 0 || low < 0) return false;
    bytes[k] = static_cast<uint8_t>(high << 4 | low);
  }
  out.Assign(bytes.data(), length);
  return true;
}
