// Scanners for the lexical items of RFC 822 and MIME header text. Each takes a cursor into a zero-terminated
// text, advanced past what was read, and an output string that may be null (nothing is kept then). A scanner
// that fails leaves both the cursor and the output as they were.
#pragma once

#include <string>

#include "header_text.h"

namespace mime {

// How a backslash inside a delimited item is treated.
enum class Escapes {
  Plain,    // an ordinary character
  Keep,     // copied with the character after it, which never ends the item
  Resolve,  // dropped; the character after it is copied as it is
};

// Skips blanks, tabs, folds and comments; true when it reached the end of the field (the end of the text,
// or a line break not followed by a blank or tab), false when it stopped on a character of the field.
bool SkipCFWS(const char*& p);

struct TokenStops {
  bool specials;   // ( ) : and, unless slashesPass, / = ?
  bool dot;        // .
  bool backslash;  // '\'
  bool slashesPass;
};
bool ScanToken(const char*& p, std::string* out, TokenStops stops);
bool ScanTokenWithSlashes(const char*& p, std::string* out);  // ( ) : . stop; / = ? \ pass
bool ScanTokenStrict(const char*& p, std::string* out);       // ( ) : . \ / = ? all stop

bool ScanDelimited(const char*& p, std::string* out, char open, char close, bool nesting, Escapes escapes,
                   bool dropDelimiters);
bool ScanComment(const char*& p, std::string* out, bool dropParentheses);
bool ScanQuotedString(const char*& p, std::string* out, Escapes escapes, bool dropQuotes);
bool ScanDomainLiteral(const char*& p, std::string* out);
bool ScanWord(const char*& p, std::string* out);
bool ScanPhrase(const char*& p, std::string* out);
bool ScanParameter(const char*& p, std::string* out);
bool ScanTypeSubtype(const char*& p, std::string* out);

// ASCII letters compared without regard to case.
bool SameTextNoCase(const char* a, const char* b);
bool StartsWithNoCase(const char* text, const char* prefix);

}  // namespace mime
