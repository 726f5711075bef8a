// The private profile calls as the applet uses them: every value read is the caller's own copy.
#pragma once

#include <string>
#include <vector>

namespace profile {

std::string ReadProfileString(const std::string& file, const char* section, const char* key, const char* fallback);
int ReadProfileInt(const std::string& file, const char* section, const char* key, int fallback);
bool WriteProfileString(const std::string& file, const char* section, const char* key, const char* value);
// Writes the file's cached changes out (a write with no section, key and value).
void FlushProfile(const std::string& file);

// One entry of a provider list: the section named by the key `<prefix><number>`.
struct ListedSection {
  int number;
  std::string section;
};
// The sections of `<prefix>1` to `<prefix><count>` in `listSection`, `count` being its key `countKey`;
// empty values are skipped.
std::vector<ListedSection> ListedSections(const std::string& file, const char* listSection, const char* countKey,
                                          const char* prefix);

}  // namespace profile
