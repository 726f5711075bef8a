/*
 * Finds windows by title in two steps: ComparisonText reduces a window's title to the part that
 * counts, and TitleMatches compares that with the wanted title.
 */
#include "window_title.h"

namespace {

// Changes only A to Z, whatever the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

std::string TrimTrailingBlanks(const std::string& title) {
  size_t end = title.size();
  while (end > 1 && title[end - 1] == ' ') --end;
  return title.substr(0, end);
}

std::string ComparisonText(const std::string& windowTitle, int matchMode, const std::string& listWord) {
  if (matchMode != 2 || windowTitle.find(listWord) == std::string::npos) return windowTitle;
  // Without this check the unsigned subtraction below would wrap, and substr would return the
  // whole title by accident. A title of exactly 15 characters becomes empty.
  if (windowTitle.size() < kListTitleSuffixLength) return windowTitle;
  return windowTitle.substr(0, windowTitle.size() - kListTitleSuffixLength);
}

bool TitleMatches(const std::string& comparisonText, const std::string& title, int action) {
  if (action == 3) return comparisonText.find(title) != std::string::npos;
  return EqualIgnoringCase(comparisonText, title);
}
