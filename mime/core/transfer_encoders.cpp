/*
 * Encodes data as base64 or quoted-printable, copies it with uniform line ends, or gathers facts
 * about a text. Whatever a block leaves open (an incomplete group, an unfinished line, a held
 * blank, a CR whose LF may follow) stays in the object, so the division into blocks does not
 * change the result. The two encoders and the classifier need Finish after the last block to
 * account for that rest.
 */
#include "transfer_encoders.h"

namespace mime {

namespace {

constexpr size_t kBase64Line = 72;
// A line of 72 characters may still take an escape: 72 + 3 and the "=" of the soft break make 76,
// the longest line allowed.
constexpr size_t kSoftBreakAt = 73;
constexpr size_t kBlankBreakAt = 70;
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char kHex[] = "0123456789ABCDEF";

}  // namespace

void Base64Encoder::Emit(char c, std::string& out) {
  line_ += c;
  // 72 is a multiple of four, so a group of four digits is not split between lines.
  if (line_.size() == kBase64Line) {
    out += line_;
    out += "\r\n";
    line_.clear();
  }
}

// Three bytes become four digits of six bits: "Man" (77, 97, 110) gives the indexes 19, 22, 5, 46,
// which are "TWFu".
void Base64Encoder::Put(unsigned char c, std::string& out) {
  group_[filled_++] = c;
  if (filled_ < 3) return;
  Emit(kAlphabet[group_[0] >> 2], out);
  Emit(kAlphabet[((group_[0] & 3) << 4) | (group_[1] >> 4)], out);
  Emit(kAlphabet[((group_[1] & 15) << 2) | (group_[2] >> 6)], out);
  Emit(kAlphabet[group_[2] & 63], out);
  filled_ = 0;
}

void Base64Encoder::Feed(const char* data, size_t size, std::string& out) {
  if (size > 0) any_ = true;
  for (size_t i = 0; i < size; ++i) {
    unsigned char c = static_cast<unsigned char>(data[i]);
    if (binary_) {
      Put(c, out);
    } else if (c == '\r') {
      Put('\r', out);
      Put('\n', out);
      afterCr_ = true;
      // Skips the reset at the end of the loop, so that an LF coming next, even in another block,
      // is known to belong to this CR.
      continue;
    } else if (c == '\n') {
      if (!afterCr_) {
        Put('\r', out);
        Put('\n', out);
      }
    } else {
      Put(c, out);
    }
    afterCr_ = false;
  }
}

void Base64Encoder::Finish(std::string& out) {
  // One byte left gives two digits and "==", two give three digits and "=": "M" becomes "TQ==",
  // "Ma" becomes "TWE=".
  if (filled_ > 0) {
    unsigned char a = group_[0], b = filled_ > 1 ? group_[1] : 0;
    Emit(kAlphabet[a >> 2], out);
    Emit(kAlphabet[((a & 3) << 4) | (b >> 4)], out);
    Emit(filled_ > 1 ? kAlphabet[(b & 15) << 2] : '=', out);
    Emit('=', out);
    filled_ = 0;
  }
  // A last line of exactly 72 characters was already written by Emit, so no extra empty line
  // follows it.
  if (!line_.empty() || !any_) {
    out += line_;
    out += "\r\n";
    line_.clear();
  }
}

void QuotedPrintableEncoder::EndLine(std::string& out) {
  out += line_;
  out += "\r\n";
  line_.clear();
}

void QuotedPrintableEncoder::Place(unsigned char c, bool encode, std::string& out) {
  // In text mode a line of 70 characters or more also breaks right after a blank, so that the next
  // word starts on the new line.
  if (line_.size() >= kSoftBreakAt || (!binary_ && line_.size() >= kBlankBreakAt && previousBlank_)) {
    line_ += '=';
    EndLine(out);
  }
  if (encode) {
    line_ += '=';
    line_ += kHex[c >> 4];
    line_ += kHex[c & 15];
  } else {
    line_ += char(c);
  }
  previousBlank_ = c == ' ';
}

void QuotedPrintableEncoder::Byte(unsigned char c, std::string& out) {
  bool lineBreak = c == '\r' || c == '\n';
  // The byte after a held blank decides its form: "a " before a line break becomes "a=20", before
  // a letter the blank stays. In a run of blanks only the last one is encoded.
  if (pendingBlank_ >= 0) {
    Place(static_cast<unsigned char>(pendingBlank_), lineBreak, out);
    pendingBlank_ = -1;
  }
  if (binary_) {
    // The ranges leave out 0x3D, the "=" that starts an escape, and the blank, which is therefore
    // encoded in binary mode.
    bool literal = (c >= 0x21 && c <= 0x3C) || (c >= 0x3E && c <= 0x7E);
    Place(c, !literal, out);
    return;
  }
  if (lineBreak) {
    // Must be read before afterCr_ is updated; the LF of a CR LF would otherwise end a second
    // line.
    bool secondHalf = c == '\n' && afterCr_;
    afterCr_ = c == '\r';
    if (!secondHalf) EndLine(out);
    previousBlank_ = false;
    return;
  }
  afterCr_ = false;
  if (c == ' ' || c == '\t') {
    pendingBlank_ = c;
    return;
  }
  bool literal = (c >= 0x21 && c <= 0x3C) || (c >= 0x3E && c <= 0x7E);
  Place(c, !literal, out);
}

void QuotedPrintableEncoder::Feed(const char* data, size_t size, std::string& out) {
  if (size > 0) any_ = true;
  for (size_t i = 0; i < size; ++i) Byte(static_cast<unsigned char>(data[i]), out);
}

void QuotedPrintableEncoder::Finish(std::string& out) {
  // The end of the data counts as a line end, so a blank still held is encoded.
  if (pendingBlank_ >= 0) Place(static_cast<unsigned char>(pendingBlank_), true, out);
  pendingBlank_ = -1;
  if (!line_.empty() || !any_) EndLine(out);
}

void LineEndCopier::Feed(const char* data, size_t size, std::string& out) {
  if (raw_) {
    out.append(data, size);
    return;
  }
  for (size_t i = 0; i < size; ++i) {
    char c = data[i];
    if (c == '\r') {
      out += "\r\n";
      afterCr_ = true;
      continue;
    }
    if (c == '\n') {
      // The LF of a CR LF writes nothing, since its CR already wrote the whole break.
      if (!afterCr_) out += "\r\n";
    } else {
      out += c;
    }
    afterCr_ = false;
  }
}

void TextClassifier::Feed(const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    unsigned char c = static_cast<unsigned char>(data[i]);
    if (c == '\r' || c == '\n') {
      // With a limit of 80, a line of 79 characters passes and one of 80 counts as long.
      if (count_ + 1 > limit_) longLine_ = true;
      count_ = 0;
      continue;
    }
    ++count_;
    if (c == 0) nul_ = true;
    // Control characters other than tab, and 0x7F, also rule out plain ASCII, though they do not
    // make the text 8-bit.
    if ((c < 0x20 && c != '\t') || c > 0x7E) plainAscii_ = false;
    if (c >= 0x80) eightBit_ = true;
  }
}

void TextClassifier::Finish() {
  if (count_ > 0 && count_ + 1 > limit_) longLine_ = true;
  count_ = 0;
}

}  // namespace mime
