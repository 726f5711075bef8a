/*
 * Decides without any network call whether a host text is a dotted address, reading it once from
 * left to right and stopping at the first part that breaks the form.
 */
#include "dotted_address.h"

namespace {

const char* const kInvalidPart[4] = {
    "Host details contain invalid first byte",
    "Host details contain invalid second byte",
    "Host details contain invalid third byte",
    "Host details contain invalid fourth byte",
};

bool OnlyDigitsAndDots(const char* text) {
  for (; *text; ++text) {
    if (*text != '.' && (*text < '0' || *text > '9')) return false;
  }
  return true;
}

}  // namespace

DottedAddress ParseDottedAddress(const char* host) {
  DottedAddress result;
  if (!OnlyDigitsAndDots(host)) {
    result.verdict = "Host details contain non-address character";
    return result;
  }
  const char* p = host;
  for (int part = 0; part < 4; ++part) {
    int digits = 0;
    int value = 0;
    // At most three digits are taken, so value cannot pass 999. In "1234.1.1.1" the loop stops
    // after 123 and the '4' is then refused as not being the expected '.'.
    while (digits < 3 && *p >= '0' && *p <= '9') {
      value = value * 10 + (*p - '0');
      ++digits;
      ++p;
    }
    const char expectedEnd = part < 3 ? '.' : '\0';
    if (digits == 0 || value > 255 || *p != expectedEnd) {
      result.verdict = kInvalidPart[part];
      return result;
    }
    result.bytes[part] = static_cast<uint8_t>(value);
    if (part < 3) ++p;
  }
  result.valid = true;
  result.verdict = "Valid Host Address";
  return result;
}
