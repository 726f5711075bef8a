// The base64 alphabet of RFC 1521.
#pragma once

// The six-bit value of an alphabet character; -1 for any other byte, "=" included.
int Base64Value(unsigned char c);
