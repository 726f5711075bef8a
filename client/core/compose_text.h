// The texts of a message being composed: recipient field texts and their names, the body as sent, and the
// lines of a form header file.
#pragma once

#include <string>
#include <vector>

// Cleans a recipient field in place (spaces only; tabs stay): leading spaces go, a run of spaces becomes
// one, spaces directly after ';' go, and one space at the end goes.
void NormalizeAddressText(std::string& text);
// The names of a field between ';' separators; a part that is empty or holds only blanks and tabs is left out.
std::vector<std::string> RecipientNames(const std::string& text);
// The number of ';' plus one: the most names a field can hold.
size_t RecipientSlots(const std::string& text);
// Equal when only the case of ASCII letters differs.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);
// A CR directly followed by another CR is dropped and the CR after it is kept unexamined, so that the edit
// control's soft break CR CR LF becomes CR LF.
std::string RemoveDoubledCarriageReturns(const std::string& body);
// A line of a form header file as read: its CR and LF bytes stripped, nothing else.
std::string FormHeaderLine(const std::string& line);
