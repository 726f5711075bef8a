// The text rules of the address book: blanks in names, case-blind comparison of A to Z, and the system's
// lowering of code page 1252 that the table's searches use.
#pragma once

#include <string>

namespace book {

// Equal ignoring the case of the letters A to Z only.
bool SameIgnoringCase(const char* first, const char* second);

// Leading and trailing blanks and tabs dropped, every run of them inside replaced by one blank.
std::string NormalizeName(const std::string& name);
// Leading blanks dropped, runs of blanks collapsed to one, one trailing blank dropped (tabs stay).
std::string NormalizeSpaces(const std::string& text);

// The ANSI lowering of code page 1252: A to Z and the accented capitals.
std::string LowerAnsi(const std::string& text);

}  // namespace book
