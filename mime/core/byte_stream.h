// Decoding a byte range of a file into a sink, block by block, yielding to the spooler after each block.
#pragma once

#include "mime_context.h"
#include "mime_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mime {

// Where decoded bytes are written; false when they cannot be.
class ByteSink {
 public:
  virtual bool Write(const char* data, size_t size) = 0;

 protected:
  ~ByteSink() = default;
};

// Decoder: Decode(data, size, out), Ended() and Finish(). False on a read or write failure.
template <class Decoder>
bool DecodeStream(Decoder& decoder, MimeFile& in, uint32_t length, ByteSink& out, const MimeContext& context,
                  size_t blockSize) {
  std::vector<char> buffer(blockSize);
  std::string decoded;
  uint32_t left = length;
  while (left > 0 && !decoder.Ended()) {
    long want = left < buffer.size() ? static_cast<long>(left) : static_cast<long>(buffer.size());
    long got = in.Read(buffer.data(), want);
    if (got <= 0) return false;
    left -= static_cast<uint32_t>(got);
    decoded.clear();
    decoder.Decode(buffer.data(), static_cast<size_t>(got), decoded);
    if (!decoded.empty() && !out.Write(decoded.data(), decoded.size())) return false;
    context.YieldToSpooler();
  }
  decoder.Finish();
  return true;
}

// DecodeStream over bytes already in memory: the blocks go to the decoder where they lie, onto out.
template <class Decoder>
void DecodeBytes(Decoder& decoder, const char* data, size_t size, std::string& out, const MimeContext& context,
                 size_t blockSize) {
  while (size > 0 && !decoder.Ended()) {
    size_t block = size < blockSize ? size : blockSize;
    decoder.Decode(data, block, out);
    data += block;
    size -= block;
    context.YieldToSpooler();
  }
  decoder.Finish();
}

}  // namespace mime
