/*
 * Turns base64 text into bytes while the input arrives in blocks of any size. Decode keeps an
 * unfinished group in group_ and filled_ between calls, so a group may straddle two blocks. The
 * first "=" sets ended_, after which further input is ignored. The two functions at the end run a
 * fresh decoder through the block loops of byte_stream.h, which call Finish once the input is used
 * up.
 */
#include "base64_decoder.h"

#include "base64_alphabet.h"
#include "mime_context.h"
#include "mime_file.h"

#include <vector>

namespace mime {

namespace {

std::string Shown(unsigned char c) {
  if (c >= 0x20 && c != 0x7F) return std::string(1, static_cast<char>(c));
  static const char kHex[] = "0123456789ABCDEF";
  return std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
}

}  // namespace

void Base64Decoder::WarnOnce(bool& shown, const std::string& text) {
  if (shown) return;
  shown = true;
  context_.Warning(kWarnNonConformity, text);
}

void Base64Decoder::Decode(const char* data, size_t size, std::string& out) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
  const unsigned char* end = p + size;
  // Room for the most that the input can give; cut back to what was written at the end.
  size_t base = out.size();
  // Up to three characters can be carried over from the last call. With three carried, 5 more
  // complete two groups, 6 bytes, which is just 5 / 4 * 3 + 3.
  out.resize(base + size / 4 * 3 + 3);
  char* write = &out[base];
  while (p < end && !ended_) {
    // The common case: whole groups of alphabet characters.
    if (filled_ == 0) {
      while (end - p >= 4) {
        int a = Base64Value(p[0]), b = Base64Value(p[1]), c = Base64Value(p[2]), d = Base64Value(p[3]);
        // An invalid character has the value -1, whose sign bit survives the OR, so one test
        // covers all four. The slow path below then takes the characters singly.
        if ((a | b | c | d) < 0) break;
        uint32_t bits = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
        write[0] = char(bits >> 16);
        write[1] = char(bits >> 8);
        write[2] = char(bits);
        write += 3;
        p += 4;
      }
      if (p == end) break;
    }
    unsigned char c = *p++;
    int value = Base64Value(c);
    if (value >= 0) {
      // A group can end early at "=": "TQ==" gathers 19 and 16, so group_ is 19 * 64 + 16 = 1232,
      // and 1232 >> 4 gives 77, the byte "M".
      group_ = (group_ << 6) | uint32_t(value);
      if (++filled_ == 4) {
        write[0] = char(group_ >> 16);
        write[1] = char(group_ >> 8);
        write[2] = char(group_);
        write += 3;
        group_ = 0;
        filled_ = 0;
      }
    } else if (c == '=') {
      // The end of the data: what the group holds so far is written.
      if (filled_ == 2) {
        *write++ = char(group_ >> 4);
      } else if (filled_ == 3) {
        *write++ = char(group_ >> 10);
        *write++ = char(group_ >> 2);
      } else {
        WarnOnce(warnedTermination_,
                 "Illegal termination characters at end of base64 encoding. May not "
                 "have decoded correctly");
      }
      ended_ = true;
    } else if (c == '\r' || c == '\n') {
    } else if (c == ' ' || c == '\t') {
      WarnOnce(warnedBlank_, "White Space found in base64 encoding. May cause decoding problems");
    } else {
      // A zero byte is as invalid as any other: it never ends the data early.
      WarnOnce(warnedInvalid_,
               "Invalid character '" + Shown(c) + "' detected in base64 encoding - May cause decode problems");
    }
  }
  out.resize(static_cast<size_t>(write - out.data()));
}

void Base64Decoder::Finish() {
  // After an "=" the group has already been dealt with, so there is nothing to warn about.
  if (ended_) return;
  ended_ = true;
  if (filled_ != 0) {
    WarnOnce(warnedShort_,
             "Short base64 encoding. Did not finish on a 4 byte boundary. May not have decoded "
             "correctly");
  }
  filled_ = 0;
}

namespace {

constexpr size_t kBlock = 1 << 16;

}  // namespace

bool DecodeBase64Stream(MimeFile& in, uint32_t length, ByteSink& out, const MimeContext& context) {
  Base64Decoder decoder(context);
  return DecodeStream(decoder, in, length, out, context, kBlock);
}

void DecodeBase64Bytes(const char* data, size_t size, std::string& out, const MimeContext& context) {
  Base64Decoder decoder(context);
  DecodeBytes(decoder, data, size, out, context, kBlock);
}

}  // namespace mime
