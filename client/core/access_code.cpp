/*
 * Matches control characters one by one against a lower-case code: 'c' (99) minus 96 expects 3.
 */
#include "access_code.h"

bool AccessCodeTracker::Feed(uintptr_t character) {
  if (code_.empty()) return false;
  uintptr_t expected = static_cast<unsigned char>(code_[position_]) - 96u;
  if (character != expected) {
    position_ = 0;
    return false;
  }
  if (++position_ < code_.size()) return false;
  position_ = 0;
  return true;
}
