#include "internal_decoders.h"

#include "base64_decoder.h"
#include "quoted_printable.h"

#include <string>

namespace mime {

namespace {

class StringSink : public ByteSink {
 public:
  explicit StringSink(std::string& bytes) : bytes_(bytes) {}
  bool Write(const char* data, size_t size) override {
    bytes_.append(data, size);
    return true;
  }

 private:
  std::string& bytes_;
};

using StreamDecoder = bool (*)(MimeFile&, uint32_t, ByteSink&, const MimeContext&);
using BytesDecoder = void (*)(const char*, size_t, std::string&, const MimeContext&);

bool DecodeIntoWindow(CMimePartFile& window, const MimeContext& context, StreamDecoder decodeStream,
                      BytesDecoder decodeBytes, const char* routine) {
  if (!window.Open()) return false;
  std::string decoded;
  decoded.reserve(window.GetLength());
  bool written = true;
  if (window.BytesInMemory() != nullptr) {
    decodeBytes(window.BytesInMemory(), window.GetLength(), decoded, context);
  } else {
    PartFileReader reader(window);
    StringSink sink(decoded);
    written = decodeStream(reader, window.GetLength(), sink, context);
  }
  window.Close();
  if (!written) {
    context.Error("LOADING: Error writing decoded data. (" + std::string(routine) + ")");
    return false;
  }
  window.TakeBytes(std::move(decoded));
  return true;
}

}  // namespace

bool DecodeBase64BodyPart(CMimePartFile& window, const MimeContext& context) {
  return DecodeIntoWindow(window, context, DecodeBase64Stream, DecodeBase64Bytes, "DecodeBase64BodyPart");
}

bool DecodeQuotedPrintableBodyPart(CMimePartFile& window, const MimeContext& context) {
  return DecodeIntoWindow(window, context, DecodeQuotedPrintableStream, DecodeQuotedPrintableBytes,
                          "DecodeQuotedPrintableBodyPart");
}

}  // namespace mime
