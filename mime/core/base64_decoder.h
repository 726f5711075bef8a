// Tolerant base64 decoding of a body part: decodes what it can and warns (once per kind) about
// irregularities instead of failing.
#pragma once

#include "byte_stream.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace mime {

class Base64Decoder {
 public:
  explicit Base64Decoder(const MimeContext& context) : context_(context) {}

  // Decodes the bytes onto out; the state carries over from one call to the next.
  void Decode(const char* data, size_t size, std::string& out);
  // Ends the data: a group left incomplete is dropped with a warning.
  void Finish();
  bool Ended() const { return ended_; }

 private:
  void WarnOnce(bool& shown, const std::string& text);

  const MimeContext& context_;
  uint32_t group_ = 0;
  int filled_ = 0;
  bool ended_ = false;
  bool warnedBlank_ = false;
  bool warnedInvalid_ = false;
  bool warnedTermination_ = false;
  bool warnedShort_ = false;
};

// Decodes length bytes of in, from its current position, into out. False on a read or write failure.
bool DecodeBase64Stream(MimeFile& in, uint32_t length, ByteSink& out, const MimeContext& context);
// The same for bytes in memory, decoded onto out.
void DecodeBase64Bytes(const char* data, size_t size, std::string& out, const MimeContext& context);

}  // namespace mime
