#include "dot_unstuffer.h"

void DotUnstuffer::Feed(const char* chunk, size_t length, std::string& out) {
  for (size_t i = 0; i < length && m_state != State::kEnded; ++i) {
    char byte = chunk[i];
    switch (m_state) {
      case State::kLineStart:
        if (byte == '.') {
          m_state = State::kAfterDot;
          continue;
        }
        break;
      case State::kAfterDot:
        if (byte == '\r') {
          m_state = State::kAfterDotCr;  // held: it is data unless LF follows
          continue;
        }
        break;
      case State::kAfterDotCr:
        if (byte == '\n') {
          m_state = State::kEnded;
          continue;
        }
        out += '\r';
        m_state = State::kAfterCr;
        break;
      default:
        break;
    }
    out += byte;
    if (byte == '\r')
      m_state = State::kAfterCr;
    else if (byte == '\n' && m_state == State::kAfterCr)
      m_state = State::kLineStart;
    else
      m_state = State::kInLine;
  }
}
