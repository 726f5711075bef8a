/*
 * Decodes quoted-printable with a small state machine: Decode offers the data to Step, which
 * handles one item and tells how many bytes it used. Blanks are held back until a later byte shows
 * whether they stand inside the line. An escape cut by the end of the data is carried into the
 * next call, so one decoder object must see all blocks of a part in order.
 */
#include "quoted_printable.h"

#include "byte_stream.h"
#include "hex_digits.h"

namespace mime {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSoftBreakStart(char c) { return IsBlank(c) || c == '\r' || c == '\n'; }
int HexOrZero(char c) { return HexValue(c) < 0 ? 0 : HexValue(c); }

}  // namespace

size_t QuotedPrintableDecoder::Step(const char* data, size_t i, size_t size, std::string& out) {
  char c = data[i];
  // The CR before this byte has already dealt with the line break, so an LF right after it is
  // swallowed, even when it arrives in the next block.
  if (skipLineFeed_) {
    skipLineFeed_ = false;
    if (c == '\n') return 1;
  }
  if (IsBlank(c)) {
    blanks_.push_back(c);
    return 1;
  }
  if (c == '\r' || c == '\n') {
    blanks_.clear();
    if (lineBreakWrites_) out += "\r\n";
    lineBreakWrites_ = true;
    skipLineFeed_ = c == '\r';
    return 1;
  }
  if (c == '=') {
    if (i + 1 >= size) return 0;
    // An escape or a soft line break ends a run of blanks: the blanks before it stand inside the line.
    out += blanks_;
    blanks_.clear();
    // Only the "=" is used up; what follows takes the ordinary steps. In "a= \r\nb" the blank is
    // dropped as padding, the break writes nothing and the result is "ab".
    if (IsSoftBreakStart(data[i + 1])) {
      lineBreakWrites_ = false;
      return 1;
    }
    // The blanks were written and cleared above, so repeating the step with more bytes does not
    // write them twice.
    if (i + 2 >= size) return 0;
    // "=3D" gives 3 * 16 + 13 = 61, the "=" itself. A character that is no hex digit counts as 0.
    out.push_back(static_cast<char>(HexOrZero(data[i + 1]) * 16 + HexOrZero(data[i + 2])));
    lineBreakWrites_ = true;
    return 3;
  }
  out += blanks_;
  blanks_.clear();
  out.push_back(c);
  lineBreakWrites_ = true;
  return 1;
}

void QuotedPrintableDecoder::Decode(const char* data, size_t size, std::string& out) {
  size_t i = 0;
  // With "=" carried, a CR completes the step but only one byte is used, so the CR is read again
  // from data. With "=4" carried, a "1" completes the escape and all three bytes are used.
  while (!carry_.empty() && i < size) {
    carry_.push_back(data[i++]);
    size_t used = Step(carry_.data(), 0, carry_.size(), out);
    if (used == 0) continue;
    // The carried "=" and what followed it are handled; the bytes it did not use are data's again.
    i -= carry_.size() - used;
    carry_.clear();
  }
  while (i < size) {
    size_t used = Step(data, i, size, out);
    if (used == 0) {
      carry_.assign(data + i, size - i);
      return;
    }
    i += used;
  }
}

namespace {

constexpr size_t kBlock = 512;

}  // namespace

bool DecodeQuotedPrintableStream(MimeFile& in, uint32_t length, ByteSink& out, const MimeContext& context) {
  QuotedPrintableDecoder decoder;
  return DecodeStream(decoder, in, length, out, context, kBlock);
}

void DecodeQuotedPrintableBytes(const char* data, size_t size, std::string& out, const MimeContext& context) {
  QuotedPrintableDecoder decoder;
  DecodeBytes(decoder, data, size, out, context, kBlock);
}

}  // namespace mime
