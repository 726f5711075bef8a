// Recognises a host text that is an internet address in dotted form ("10.1.2.3").
#pragma once
#include <cstdint>

struct DottedAddress {
  bool valid = false;
  uint8_t bytes[4] = {0, 0, 0, 0};
  // The trace line that tells why the text was taken or refused.
  const char* verdict = nullptr;
};

// Only digits and dots; four parts of one to three digits, each at most 255, parts one to three followed by
// '.', part four by the end of the text.
DottedAddress ParseDottedAddress(const char* host);
