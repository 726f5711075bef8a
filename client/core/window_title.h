// Matching MDI child windows by their titles. A message list's title ends in a 15-character count suffix
// that holds the word "Messages"; the lists are found by the title without it.
#pragma once

#include <string>

// The title without trailing blanks; its first character stays even when it is a blank.
std::string TrimTrailingBlanks(const std::string& title);

const size_t kListTitleSuffixLength = 15;

// The text a window title is compared by: in list mode (2), a title that contains `listWord` loses its
// suffix; a title shorter than the suffix stays whole.
std::string ComparisonText(const std::string& windowTitle, int matchMode, const std::string& listWord);

// Action 3 finds a window whose text contains the title; the other actions one whose text equals it,
// ignoring the case of ASCII letters.
bool TitleMatches(const std::string& comparisonText, const std::string& title, int action);
