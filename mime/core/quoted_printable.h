// Quoted-printable decoding of a body part. Line breaks become CR LF, blanks and tabs at the end of a line
// are dropped (transport padding), and a soft line break joins two lines.
#pragma once

#include "byte_stream.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace mime {

class QuotedPrintableDecoder {
 public:
  // Decodes the bytes onto out; an escape cut by the end of the bytes waits for the next call.
  void Decode(const char* data, size_t size, std::string& out);
  // Ends the data: a "=" with less than two bytes after it and blanks left at the end are dropped.
  bool Ended() const { return false; }
  void Finish() {
    carry_.clear();
    blanks_.clear();
  }

 private:
  // Handles the byte at data[i]; gives how many bytes were used, 0 when more bytes are needed.
  size_t Step(const char* data, size_t i, size_t size, std::string& out);

  std::string carry_;   // the start of an escape cut by the end of the previous bytes
  std::string blanks_;  // blanks and tabs not yet known to stand inside the line
  bool lineBreakWrites_ = true;
  bool skipLineFeed_ = false;
};

// Decodes length bytes of in, from its current position, into out, yielding to the spooler after each
// block. False on a read or write failure.
bool DecodeQuotedPrintableStream(MimeFile& in, uint32_t length, ByteSink& out, const MimeContext& context);
// The same for bytes in memory, decoded onto out.
void DecodeQuotedPrintableBytes(const char* data, size_t size, std::string& out, const MimeContext& context);

}  // namespace mime
