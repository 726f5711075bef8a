/*
 * Reads header text with scanners built on three basic ones: SkipCFWS passes blanks and comments,
 * ScanToken takes characters up to a set of stops, and ScanDelimited takes what stands between an
 * opening and a closing character. Words, phrases, parameters and type/subtype pairs are put
 * together from these. Scanners that can fail midway hold a ScanMark, which puts the cursor and
 * the output back.
 */
#include "rfc822_scanner.h"

#include <cstring>

namespace mime {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

void Put(std::string* out, char c) {
  if (out != nullptr) out->push_back(c);
}

// Undoes a failed scan.
class ScanMark {
 public:
  // The cursor is held by reference, so Fail moves the caller's own cursor. The output is cut back
  // to its size at this point, which keeps what earlier scans appended.
  ScanMark(const char*& p, std::string* out) : p_(p), start_(p), out_(out), size_(out ? out->size() : 0) {}
  bool Fail() {
    p_ = start_;
    if (out_ != nullptr) out_->resize(size_);
    return false;
  }

 private:
  const char*& p_;
  const char* start_;
  std::string* out_;
  size_t size_;
};

// The first group stops every token; the zero byte must stay in it, because it is what ends
// ScanToken's loop at the end of the text.
bool StopsToken(char c, TokenStops stops) {
  switch (c) {
    case '\0':
    case '\t':
    case '\n':
    case '\r':
    case ' ':
    case '"':
    case ',':
    case ';':
    case '<':
    case '>':
    case '@':
    case '[':
    case ']':
      return true;
    case '(':
    case ')':
    case ':':
      return stops.specials;
    case '.':
      return stops.dot;
    case '/':
    case '=':
    case '?':
      return !stops.slashesPass && stops.specials;
    case '\\':
      return stops.backslash;
    default:
      return false;
  }
}

}  // namespace

// Blanks and comments may alternate, hence the loop. An unclosed "(" makes ScanComment fail with
// the cursor still on it, and the result is false.
bool SkipCFWS(const char*& p) {
  for (;;) {
    if (SkipLWSP(p)) return true;
    if (*p == '(' && ScanComment(p, nullptr, false)) continue;
    return false;
  }
}

bool ScanToken(const char*& p, std::string* out, TokenStops stops) {
  SkipCFWS(p);
  const char* start = p;
  while (!StopsToken(*p, stops)) Put(out, *p++);
  return p != start;
}

bool ScanTokenWithSlashes(const char*& p, std::string* out) {
  return ScanToken(p, out, TokenStops{true, true, false, true});
}

bool ScanTokenStrict(const char*& p, std::string* out) {
  return ScanToken(p, out, TokenStops{true, true, true, false});
}

bool ScanDelimited(const char*& p, std::string* out, char open, char close, bool nesting, Escapes escapes,
                   bool dropDelimiters) {
  ScanMark mark(p, out);
  if (*p != open) return false;
  if (!dropDelimiters) Put(out, open);
  ++p;
  // Nesting is counted rather than recursed into, so that no input can exhaust the stack.
  int depth = 0;
  for (;;) {
    char c = *p;
    if (c == '\0') return mark.Fail();
    // Tested before the closing character, so that an escaped one does not end the item. A
    // backslash as the last character fails, since stepping over two would pass the end of the
    // text.
    if (c == '\\' && escapes != Escapes::Plain) {
      if (p[1] == '\0') return mark.Fail();
      if (escapes == Escapes::Keep) Put(out, c);
      Put(out, p[1]);
      p += 2;
      continue;
    }
    // When both delimiters are the same, as with quotation marks, the character must reach the
    // closing test below instead of counting as an inner opening.
    if (c == open && open != close) {
      if (!nesting) return mark.Fail();
      ++depth;
      Put(out, c);
      ++p;
      continue;
    }
    if (c == close) {
      ++p;
      // In "(a(b)c)" the second "(" raises depth to 1, the first ")" lowers it to 0 and the last
      // one ends the item. Inner delimiters are kept even when the outer ones are dropped, which
      // gives "a(b)c".
      if (depth == 0) {
        if (!dropDelimiters) Put(out, c);
        return true;
      }
      --depth;
      Put(out, c);
      continue;
    }
    if (c == '\r' || c == '\n') {
      int breakLength = LineBreakLength(p);
      // A fold loses its line break but keeps the blank after it, copied on the next turn. Without
      // a blank the field is over and the item was never closed.
      if (!IsBlank(p[breakLength])) return mark.Fail();
      p += breakLength;
      continue;
    }
    Put(out, c);
    ++p;
  }
}

bool ScanComment(const char*& p, std::string* out, bool dropParentheses) {
  return ScanDelimited(p, out, '(', ')', true, dropParentheses ? Escapes::Resolve : Escapes::Plain, dropParentheses);
}

bool ScanQuotedString(const char*& p, std::string* out, Escapes escapes, bool dropQuotes) {
  // Plain is turned into Keep, because an escaped quotation mark must not end the string.
  return ScanDelimited(p, out, '"', '"', false, escapes == Escapes::Plain ? Escapes::Keep : escapes, dropQuotes);
}

bool ScanDomainLiteral(const char*& p, std::string* out) {
  return ScanDelimited(p, out, '[', ']', false, Escapes::Keep, false);
}

bool ScanWord(const char*& p, std::string* out) {
  SkipCFWS(p);
  if (*p == '"') return ScanQuotedString(p, out, Escapes::Keep, false);
  return ScanTokenWithSlashes(p, out);
}

bool ScanPhrase(const char*& p, std::string* out) {
  if (!ScanWord(p, out)) return false;
  for (;;) {
    const char* before = p;
    // A further word goes into its own buffer first, so an attempt that fails adds nothing to out.
    std::string word;
    if (!ScanWord(p, out != nullptr ? &word : nullptr)) {
      // The failed attempt may have passed blanks and comments already; the cursor returns to the
      // end of the last word.
      p = before;
      return true;
    }
    if (out != nullptr) {
      out->push_back(' ');
      out->append(word);
    }
  }
}

// Blanks and comments around the "=" are not copied: "charset = x" comes out as "charset=x".
bool ScanParameter(const char*& p, std::string* out) {
  ScanMark mark(p, out);
  if (!ScanToken(p, out, TokenStops{true, false, false, false})) return mark.Fail();
  SkipCFWS(p);
  if (*p != '=') return mark.Fail();
  ++p;
  Put(out, '=');
  SkipCFWS(p);
  if (*p == '"') {
    if (!ScanQuotedString(p, out, Escapes::Keep, false)) return mark.Fail();
    return true;
  }
  // Unlike the name, an unquoted value may contain ( ) : / = and ?, so "name=a/b" is taken whole.
  if (!ScanToken(p, out, TokenStops{false, false, false, false})) return mark.Fail();
  return true;
}

// "text / html" comes out as "text/html"; "text" without a slash fails and leaves the output as it
// was.
bool ScanTypeSubtype(const char*& p, std::string* out) {
  ScanMark mark(p, out);
  const TokenStops stops{true, false, false, false};
  if (!ScanToken(p, out, stops)) return mark.Fail();
  SkipCFWS(p);
  if (*p != '/') return mark.Fail();
  ++p;
  Put(out, '/');
  if (!ScanToken(p, out, stops)) return mark.Fail();
  return true;
}

bool SameTextNoCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (Lower(*a) != Lower(*b)) return false;
  }
  // Equal only when both texts ended together: "yes" against "yesterday" compares the zero byte
  // with "t".
  return *a == *b;
}

bool StartsWithNoCase(const char* text, const char* prefix) {
  for (; *prefix != '\0'; ++text, ++prefix) {
    if (*text == '\0' || Lower(*text) != Lower(*prefix)) return false;
  }
  return true;
}

}  // namespace mime
