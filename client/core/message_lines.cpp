#include "message_lines.h"

#include <cstdio>
#include <cstring>
#include <vector>

const char kListTitlePlaceholder[] = "xxxxxXXXXXxxxxx";

namespace {

const size_t kSuffixLength = 15;

std::string Formatted(const char* format, const char* a, const char* b, const char* c) {
  int length = std::snprintf(nullptr, 0, format, a, b, c);
  std::vector<char> text(length > 0 ? length + 1 : 1);
  std::snprintf(text.data(), text.size(), format, a, b, c);
  return text.data();
}

}  // namespace

int MessageIconId(bool read, long priority, bool fromMe) {
  if (fromMe) return 3540;
  if (priority < 0) return read ? 3534 : 3532;
  if (priority > 0) return read ? 3538 : 3536;
  return read ? 3512 : 3510;
}

std::string MessageLineText(const char* name, const char* subject, const char* date) {
  return Formatted("%-15.15s   %-35.35s   %-19.19s", name ? name : "", subject ? subject : "", date ? date : "");
}

std::string MessageHeaderText(const char* name, const char* subject, const char* date) {
  char nameText[64], subjectText[64], dateText[64];
  std::snprintf(nameText, sizeof nameText, "%-12s", name);
  std::snprintf(subjectText, sizeof subjectText, "%-35s", subject);
  std::snprintf(dateText, sizeof dateText, "%-6s", date);
  return Formatted("   %s      %s   %s", nameText, subjectText, dateText);
}

// A count of more than three digits takes the place of the separator's characters, so that the suffix keeps
// its length and the next update (and the search for list windows) removes exactly the suffix.
std::string MessageListTitle(const std::string& title, long count, const std::string& word) {
  std::string kept = title.size() > kSuffixLength ? title.substr(0, title.size() - kSuffixLength) : "";
  char number[24];
  std::snprintf(number, sizeof number, "%3ld", count);
  std::string separator = " - ";
  size_t extra = std::strlen(number) > 3 ? std::strlen(number) - 3 : 0;
  separator.erase(0, extra < separator.size() ? extra : separator.size());
  return kept + separator + number + " " + word;
}
