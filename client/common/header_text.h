// Line breaks and folding white space of RFC 822 header text, shared by the date parser and the engine.
#pragma once

namespace mime {

// Length of the line break at p (CR LF, a lone LF or a lone CR), 0 when none stands there.
int LineBreakLength(const char* p);

// Skips blanks, tabs and folds; true at the end of the field (the end of the text, or a line break not
// followed by a blank or tab), false when it stopped on a character of the field.
bool SkipLWSP(const char*& p);

}  // namespace mime
