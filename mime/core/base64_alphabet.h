// The base64 alphabet of RFC 1521.
#pragma once

namespace mime {

namespace base64_alphabet {

struct Table {
  signed char values[256];
  constexpr Table() : values() {
    for (int i = 0; i < 256; ++i) values[i] = -1;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
  }
};
inline constexpr Table kTable;

}  // namespace base64_alphabet

// The six-bit value of an alphabet character; -1 for any other byte, "=" included.
inline int Base64Value(unsigned char c) { return base64_alphabet::kTable.values[c]; }

}  // namespace mime
