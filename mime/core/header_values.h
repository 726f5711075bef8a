// Header texts read as the values of typed MAPI properties.
#pragma once

#include <cstdint>
#include <vector>

namespace mime {

class MimeContext;

// The decimal digits at the start of the text (no sign, no blanks); the default for a null text.
uint32_t HeaderLongValue(const char* text, uint32_t defaultNumber);

// True when the text begins with T, t, Y or y.
bool HeaderBooleanValue(const char* text);

// A decimal byte count, then that many bytes as hexadecimal pairs (blanks, folds and comments may stand
// before each pair). False, with a message, when a pair is malformed or the text ends before the count is met.
bool HeaderBinaryValue(const char* text, std::vector<uint8_t>* bytes, const MimeContext& context);

}  // namespace mime
