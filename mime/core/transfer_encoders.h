// The saving direction's transfer encoders and text checks, fed block by block: each appends finished
// output (lines ended by CR LF) to the caller's string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mime {

// Base64 of RFC 1521 in lines of 72 characters. In text mode a bare CR or LF is encoded as CR LF.
class Base64Encoder {
 public:
  explicit Base64Encoder(bool binary) : binary_(binary) {}
  void Feed(const char* data, size_t size, std::string& out);
  // The last line; empty data gives one empty line.
  void Finish(std::string& out);

 private:
  void Put(unsigned char c, std::string& out);
  void Emit(char c, std::string& out);

  bool binary_;
  bool afterCr_ = false;
  bool any_ = false;
  unsigned char group_[3] = {};
  int filled_ = 0;
  std::string line_;
};

// Quoted-printable of RFC 1521: lines of at most 76 characters with the soft break. In text mode the line
// breaks of the data (CR LF, CR or LF) end lines and a blank or tab before one (or at the end) is encoded; in
// binary mode every CR, LF, blank and tab is encoded.
class QuotedPrintableEncoder {
 public:
  explicit QuotedPrintableEncoder(bool binary) : binary_(binary) {}
  void Feed(const char* data, size_t size, std::string& out);
  void Finish(std::string& out);

 private:
  void Byte(unsigned char c, std::string& out);
  void Place(unsigned char c, bool encode, std::string& out);
  void EndLine(std::string& out);

  bool binary_;
  bool any_ = false;
  bool afterCr_ = false;
  bool previousBlank_ = false;
  int pendingBlank_ = -1;  // text mode: a blank or tab whose form waits for the next byte
  std::string line_;
};

// The data as it is (raw), or with every line break made CR LF.
class LineEndCopier {
 public:
  explicit LineEndCopier(bool raw) : raw_(raw) {}
  void Feed(const char* data, size_t size, std::string& out);

 private:
  bool raw_;
  bool afterCr_ = false;
};

// What the text conversion needs to know about a text.
class TextClassifier {
 public:
  explicit TextClassifier(long longLineLength) : limit_(longLineLength) {}
  void Feed(const char* data, size_t size);
  // Tests the last line too, when it has no line break.
  void Finish();

  bool LongLine() const { return longLine_; }
  bool PlainAscii() const { return plainAscii_; }
  bool EightBit() const { return eightBit_; }
  bool HasNul() const { return nul_; }

 private:
  long limit_;
  long count_ = 0;
  bool longLine_ = false;
  bool plainAscii_ = true;
  bool eightBit_ = false;
  bool nul_ = false;
};

}  // namespace mime
