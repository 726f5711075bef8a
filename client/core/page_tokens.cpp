/*
 * Expands a page template by running one search and replace per token over a single working
 * string. ExpandHeaderFooter drives this and gets the print time from FormatPrintTime, which hands
 * strftime one checked conversion at a time. The letter test decides whether a found token really
 * ends where it seems to.
 */
#include "page_tokens.h"

#include <cstdio>
#include <cstring>

bool IsTokenLetter(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would fail the range tests below.
  unsigned char u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  switch (u) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x99:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xBA:
      return true;
    default:
      return u >= 0xC0 && u != 0xD7 && u != 0xF7;
  }
}

void ReplaceToken(std::string& text, const std::string& token, const std::string& value, TokenLetterTest isLetter) {
  if (token.empty()) return;
  size_t at = text.find(token);
  if (at == std::string::npos) return;
  size_t after = at + token.size();
  // The search stops here and tries no later occurrence: "&page &p" stays as it is.
  if (after < text.size() && isLetter(text[after])) return;
  text.replace(at, token.size(), value);
}

namespace {

// The conversions of the C run-time library's strftime; '#' is its flag for the long or unpadded form.
bool KnownConversion(char c) { return c != '\0' && std::strchr("aAbBcdHIjmMpSUwWxXyYZz%", c) != nullptr; }

}  // namespace

std::string FormatPrintTime(time_t printTime, const std::string& format) {
  const struct tm* local = std::localtime(&printTime);
  if (!local) return std::string();
  std::string out;
  for (size_t i = 0; i < format.size() && out.size() < kMaxPrintTimeText; ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    size_t end = i + 1;
    if (end < format.size() && format[end] == '#') ++end;
    // Only the percent sign is copied here; what follows it passes through the loop as plain text,
    // so "%Q" comes out as "%Q".
    if (end >= format.size() || !KnownConversion(format[end])) {
      out += '%';
      continue;
    }
    // Room for the percent sign, an optional '#', the letter and the closing zero, which the copy
    // of one or two characters never reaches.
    char one[4] = {'%', 0, 0, 0};
    std::memcpy(one + 1, format.data() + i + 1, end - i);
    char piece[128];
    size_t length = std::strftime(piece, sizeof piece, one, local);
    out.append(piece, length);
    i = end;
  }
  // The loop tests the length only before each piece, so the last piece can run past the limit.
  if (out.size() > kMaxPrintTimeText) out.resize(kMaxPrintTimeText);
  return out;
}

std::string ExpandHeaderFooter(const std::string& text, const char* pathName, int page, time_t printTime,
                               const PageHeaderTexts& header, const std::string& timeFormat, const PageTokens& tokens,
                               TokenLetterTest isLetter) {
  std::string out = text;
  char number[16];
  std::snprintf(number, sizeof number, "%d", page);
  // Each call searches the result of the one before, so the order shapes the output: the subject
  // goes in when only the date token is still to be looked for.
  ReplaceToken(out, tokens.pageNum, number, isLetter);
  ReplaceToken(out, tokens.page, number, isLetter);
  ReplaceToken(out, tokens.file, pathName ? pathName : "", isLetter);
  ReplaceToken(out, tokens.currTime, FormatPrintTime(printTime, timeFormat), isLetter);
  ReplaceToken(out, tokens.name, header.from, isLetter);
  ReplaceToken(out, tokens.to, header.to, isLetter);
  ReplaceToken(out, tokens.cc, header.cc, isLetter);
  ReplaceToken(out, tokens.subject, header.subject, isLetter);
  ReplaceToken(out, tokens.date, header.date, isLetter);
  return out;
}
