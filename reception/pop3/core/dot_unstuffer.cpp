/*
 * Runs a state machine over the bytes of a reply; the state outlives each call, so a line end or
 * the final line may be split between two chunks.
 */
#include "dot_unstuffer.h"

void DotUnstuffer::Feed(const char* chunk, size_t length, std::string& out) {
  for (size_t i = 0; i < length && state_ != State::kEnded; ++i) {
    char byte = chunk[i];
    switch (state_) {
      case State::kLineStart:
        if (byte == '.') {
          state_ = State::kAfterDot;
          continue;
        }
        break;
      case State::kAfterDot:
        if (byte == '\r') {
          state_ = State::kAfterDotCr;  // held: it is data unless LF follows
          continue;
        }
        break;
      case State::kAfterDotCr:
        if (byte == '\n') {
          state_ = State::kEnded;
          continue;
        }
        // No LF came, so the held CR is written before this byte: ".", CR, "x" gives CR, "x".
        out += '\r';
        state_ = State::kAfterCr;
        break;
      default:
        break;
    }
    out += byte;
    if (byte == '\r')
      state_ = State::kAfterCr;
    else if (byte == '\n' && state_ == State::kAfterCr)
      state_ = State::kLineStart;
    else
      state_ = State::kInLine;
  }
}
