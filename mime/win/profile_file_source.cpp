#include "profile_file_source.h"

#include <windows.h>

namespace mime {

std::string ProfileFileSource::GetString(const char* key, const char* defaultValue) const {
  char value[MAX_PATH + 1];
  GetPrivateProfileStringA(section_.c_str(), key, defaultValue, value, sizeof value, file_.c_str());
  return value;
}

}  // namespace mime
