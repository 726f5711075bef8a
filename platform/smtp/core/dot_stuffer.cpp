#include "dot_stuffer.h"

void DotStuffer::Feed(const char* data, size_t length, std::string& out) {
  for (size_t i = 0; i < length; ++i) {
    char c = data[i];
    if (c == '\n' && m_afterCr) {
      m_afterCr = false;
      continue;
    }
    m_afterCr = false;
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      m_afterCr = c == '\r';
      m_lineStart = true;
      continue;
    }
    if (m_lineStart && c == '.') out += '.';
    out += c;
    m_lineStart = false;
  }
}

void DotStuffer::Finish(std::string& out) {
  if (!m_lineStart) out += "\r\n";
  out += ".\r\n";
  m_lineStart = true;
  m_afterCr = false;
}
