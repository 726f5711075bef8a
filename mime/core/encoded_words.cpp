/*
 * Replaces encoded words in a header text by their decoded bytes. DecodeHeaderWords walks the text
 * once and calls DecodeEncodedWord where a word may start; that checks the frame of the word and
 * hands its inner text to DecodeQ or DecodeB. A word that fails any check stays in the text as it
 * was written.
 */
#include "encoded_words.h"

#include "base64_alphabet.h"
#include "hex_digits.h"
#include "mime_context.h"
#include "rfc822_scanner.h"

namespace mime {

namespace {

char Printable(unsigned char byte) { return byte < 0x20 ? ' ' : static_cast<char>(byte); }

bool DecodeQ(const char* text, const char* end, std::string& out) {
  for (const char* p = text; p < end; ++p) {
    if (*p == '_') {
      out.push_back(' ');
    } else if (*p == '=') {
      // The length test guards the two digits, which must lie inside the word. "=41" gives 4 * 16
      // + 1 = 65, the letter A.
      if (end - p < 3 || HexValue(p[1]) < 0 || HexValue(p[2]) < 0) return false;
      out.push_back(Printable(static_cast<unsigned char>(HexValue(p[1]) * 16 + HexValue(p[2]))));
      p += 2;
    } else {
      out.push_back(*p);
    }
  }
  return true;
}

bool DecodeB(const char* text, const char* end, std::string& out, const MimeContext& context) {
  for (const char* group = text; group < end; group += 4) {
    int values[4];
    int padding = 0;
    for (int i = 0; i < 4; ++i) {
      // Places past the end read as '?', which is outside the Base64 alphabet, so a group cut
      // short is refused.
      char c = group + i < end ? group[i] : '?';
      values[i] = c == '=' ? 0 : Base64Value(static_cast<unsigned char>(c));
      if (values[i] < 0) {
        context.Error(std::string("Invalid Base64 character '") + c + "' in encoded header");
        return false;
      }
      if (c == '=') ++padding;
    }
    unsigned bits = (values[0] << 18) | (values[1] << 12) | (values[2] << 6) | values[3];
    unsigned char bytes[3] = {static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 8),
                              static_cast<unsigned char>(bits)};
    // Each '=' takes one byte away: "QUI=" has the values 16, 20, 8 and 0, which form 0x414200,
    // and with one '=' only the two bytes "AB" are written.
    int count = padding >= 3 ? 0 : 3 - padding;
    for (int i = 0; i < count; ++i) out.push_back(Printable(bytes[i]));
  }
  return true;
}

void WarnAboutCharset(const std::string& charset, const MimeContext& context) {
  if (context.ReceiveMode()) return;
  if (SameTextNoCase(charset.c_str(), "US-ASCII") || SameTextNoCase(charset.c_str(), context.DefaultCharset().c_str()))
    return;
  context.Warning(kWarnCharacterSet, "A message header field contains the character set '" + charset +
                                         "' which may not display as it was originally intended unless an "
                                         "appropriate viewer is used.");
}

}  // namespace

bool DecodeEncodedWord(const char*& p, std::string& out, const MimeContext& context) {
  if (p[0] != '=' || p[1] != '?') return false;
  const char* q = p + 2;
  const char* charsetStart = q;
  while (*q != '?' && *q != ' ' && *q != '\0') ++q;
  if (*q != '?' || q == charsetStart) return false;
  std::string charset(charsetStart, q);
  char encoding = q[1];
  // Testing the encoding letter first keeps q[2] inside the string when the text ends right after
  // the '?'.
  if ((encoding != 'Q' && encoding != 'q' && encoding != 'B' && encoding != 'b') || q[2] != '?') return false;
  const char* text = q + 3;
  const char* end = text;
  while (*end != '?' && *end != ' ' && *end != '\t' && *end != '\0') ++end;
  if (*end != '?' || end[1] != '=') return false;

  WarnAboutCharset(charset, context);
  // Decoding goes to a separate string, because the decoders may have written some bytes before
  // they fail; out and p change only on success.
  std::string decoded;
  bool ok = (encoding == 'Q' || encoding == 'q') ? DecodeQ(text, end, decoded) : DecodeB(text, end, decoded, context);
  if (!ok) return false;
  out += decoded;
  p = end + 2;
  return true;
}

void DecodeHeaderWords(std::string& text, bool quoteAware, const MimeContext& context) {
  std::string result;
  result.reserve(text.size());
  const char* p = text.c_str();
  // A word may open the text or follow a blank; inside other text, as in "a=?", it is not looked
  // for.
  bool afterWhite = true;
  while (*p != '\0') {
    if (quoteAware && *p == '"') {
      const char* before = p;
      if (ScanQuotedString(p, &result, Escapes::Resolve, true)) {
        afterWhite = false;
        continue;
      }
      // Without a complete quoted string the quote is copied like an ordinary character.
      p = before;
    }
    if (afterWhite && DecodeEncodedWord(p, result, context)) {
      // White space between two encoded words goes; before plain text it stays.
      for (;;) {
        const char* next = p;
        while (*next == ' ' || *next == '\t') ++next;
        // A failed attempt leaves p before the white space, so the main loop copies it.
        if (next == p || !DecodeEncodedWord(next, result, context)) break;
        p = next;
      }
      afterWhite = false;
      continue;
    }
    afterWhite = *p == ' ';
    result.push_back(*p++);
  }
  text.swap(result);
}

}  // namespace mime
