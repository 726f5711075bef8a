/*
 * Works on the text alone, without asking the file system: "C:a.txt" has the directory "C:", and
 * an empty path becomes "\".
 */
#include "path_text.h"

std::string DirectoryPart(const std::string& path) {
  size_t at = path.rfind('\\');
  if (at == std::string::npos) at = path.find(':');
  return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string WithTrailingBackslash(const std::string& path) {
  return !path.empty() && path.back() == '\\' ? path : path + '\\';
}
