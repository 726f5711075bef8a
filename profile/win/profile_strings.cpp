#include "profile_strings.h"

#include <windows.h>

#include "profile_paths.h"

namespace profile {

std::string ReadProfileString(const std::string& file, const char* section, const char* key, const char* fallback) {
  std::string value(256, '\0');
  for (;;) {
    DWORD length =
        GetPrivateProfileStringA(section, key, fallback, &value[0], static_cast<DWORD>(value.size()), file.c_str());
    // A value (or a list of keys) that filled the buffer may have been cut: read it again into a larger one.
    if (length + 2 < value.size() || value.size() >= 65536) {
      value.resize(length);
      return value;
    }
    value.resize(value.size() * 4);
  }
}

int ReadProfileInt(const std::string& file, const char* section, const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, file.c_str()));
}

bool WriteProfileString(const std::string& file, const char* section, const char* key, const char* value) {
  return WritePrivateProfileStringA(section, key, value, file.c_str()) != FALSE;
}

void FlushProfile(const std::string& file) { WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str()); }

std::vector<ListedSection> ListedSections(const std::string& file, const char* listSection, const char* countKey,
                                          const char* prefix) {
  std::vector<ListedSection> listed;
  int count = ReadProfileInt(file, listSection, countKey, 0);
  for (int number = 1; number <= count; ++number) {
    std::string section = ReadProfileString(file, listSection, ListKey(prefix, number).c_str(), "");
    if (!section.empty()) listed.push_back({number, section});
  }
  return listed;
}

}  // namespace profile
