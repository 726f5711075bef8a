#include "quoted_printable.h"

#include "mime_file.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

std::string Decode(const std::string& text, size_t chunk = 0) {
  QuotedPrintableDecoder decoder;
  std::string out;
  if (chunk == 0) chunk = text.size() + 1;
  for (size_t i = 0; i < text.size(); i += chunk)
    decoder.Decode(text.data() + i, std::min(chunk, text.size() - i), out);
  decoder.Finish();
  return out;
}

struct Case {
  const char* encoded;
  const char* decoded;
};

// Line ends, blanks at the end of a line, escapes and soft line breaks.
const Case kCases[] = {
    {"a=3Db  \r\n", "a=b\r\n"},
    {"abc=\r\ndef", "abcdef"},
    {"abc =\r\ndef", "abc def"},  // the blank before a soft break stays
    {"abc=  \r\ndef", "abcdef"},  // padding after the "=" goes
    {"Je vais =E0\r\n", "Je vais \xE0\r\n"},
    {"Je vais =E0", "Je vais \xE0"},
    {"x =20\r\n", "x  \r\n"},  // an encoded blank at the end of a line stays
    {"x\t \r\ny", "x\r\ny"},
    {"one\ntwo\n", "one\r\ntwo\r\n"},  // a bare LF becomes CR LF
    {"one\rtwo", "one\r\ntwo"},
    {"=4g", "\x40"},  // a digit that is not hexadecimal counts as 0
    {"=e9=E9", "\xE9\xE9"},
    {"end=", "end"},
    {"end=4", "end"},
    {"tail  ", "tail"},
    {"a= b\r\n", "a b\r\n"},
    // Python's quopri vectors.
    {"hello=20", "hello "},
    {"hello=09", "hello\t"},
    {"=81=82=83", "\x81\x82\x83"},
    {"zzzzzzzzzz=\nzz", "zzzzzzzzzzzz"},
    {"hello\n        there\n        world\n", "hello\r\n        there\r\n        world\r\n"},
};

TEST(QuotedPrintable, Cases) {
  for (const Case& c : kCases) EXPECT_EQ(Decode(c.encoded), c.decoded) << c.encoded;
}

TEST(QuotedPrintable, SameResultInAnyChunks) {
  for (const Case& c : kCases) {
    for (size_t chunk = 1; chunk <= 4; ++chunk) EXPECT_EQ(Decode(c.encoded, chunk), c.decoded) << c.encoded << chunk;
  }
}

class StringSink : public ByteSink {
 public:
  bool Write(const char* data, size_t size) override {
    bytes.append(data, size);
    return true;
  }
  std::string bytes;
};

// Bytes in memory and a file give the same result, with escapes and soft breaks across the decoders' blocks.
TEST(QuotedPrintable, MemoryAndStreamAgreeAcrossBlocks) {
  RecordingHost host;
  MimeContext context = ShowAll(host);
  for (size_t at : {509, 510, 511, 512, 1023}) {
    std::string text = std::string(at, 'a') + "=E9=\r\nb  \r\n" + std::string(600, 'c');
    std::string fromMemory;
    DecodeQuotedPrintableBytes(text.data(), text.size(), fromMemory, context);
    MemoryMimeFile file(text.data(), uint32_t(text.size()));
    StringSink fromStream;
    ASSERT_TRUE(DecodeQuotedPrintableStream(file, uint32_t(text.size()), fromStream, context));
    EXPECT_EQ(fromMemory, std::string(at, 'a') + "\xE9" + "b\r\n" + std::string(600, 'c')) << at;
    EXPECT_EQ(fromStream.bytes, fromMemory) << at;
  }
}

}  // namespace

}  // namespace mime
