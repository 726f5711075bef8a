/*
 * Plain string work on backslash paths and numbered keys, without a look at the disk; a forward
 * slash does not count as a separator here.
 */
#include "profile_paths.h"

namespace profile {

std::string DirectoryOfModule(const std::string& modulePath) {
  size_t cut = modulePath.rfind('\\');
  return cut == std::string::npos ? std::string(".") : modulePath.substr(0, cut);
}

std::string PathInDirectory(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory.back() == '\\') return directory + name;
  return directory + "\\" + name;
}

std::string ListKey(const char* prefix, int number) { return prefix + std::to_string(number); }

}  // namespace profile
