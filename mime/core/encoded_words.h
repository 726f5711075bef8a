// RFC 1522 encoded words in header texts, replaced in place by the bytes they encode (no character set
// conversion). Decoded control bytes become blanks, so that a header value never gains a line break or a NUL.
#pragma once

#include <string>

namespace mime {

class MimeContext;

// With quoteAware a quoted string is one unit: its quotes go, its escapes are resolved, and no encoded word
// is looked for inside it.
void DecodeHeaderWords(std::string& text, bool quoteAware, const MimeContext& context);

// Decodes the word at p (on "=?") onto out and moves p past its "?="; false leaves both unchanged.
bool DecodeEncodedWord(const char*& p, std::string& out, const MimeContext& context);

}  // namespace mime
