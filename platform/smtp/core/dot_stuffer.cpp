#include "dot_stuffer.h"

void DotStuffer::Feed(const char* data, size_t length, std::string& out) {
  for (size_t i = 0; i < length; ++i) {
    char c = data[i];
    if (c == '\n' && afterCr_) {
      afterCr_ = false;
      continue;
    }
    afterCr_ = false;
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      afterCr_ = c == '\r';
      lineStart_ = true;
      continue;
    }
    if (lineStart_ && c == '.') out += '.';
    out += c;
    lineStart_ = false;
  }
}

void DotStuffer::Finish(std::string& out) {
  if (!lineStart_) out += "\r\n";
  out += ".\r\n";
  lineStart_ = true;
  afterCr_ = false;
}
