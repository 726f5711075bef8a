#include "bitmap_library_path.h"

namespace frame {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// "C:\..." or "\\server\...".
bool IsFullPath(const std::string& name) {
  if (name.size() >= 3 && name[1] == ':' && IsSeparator(name[2])) return true;
  return name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1]);
}

}  // namespace

std::string FolderOf(const std::string& programPath) {
  const size_t end = programPath.find_last_of("\\/");
  return end == std::string::npos ? std::string() : programPath.substr(0, end);
}

std::string BitmapLibraryPath(const std::string& programFolder, const std::string& name) {
  if (IsFullPath(name)) return name;
  size_t start = 0;
  while (start < name.size() && IsSeparator(name[start])) ++start;
  return programFolder + "\\" + name.substr(start);
}

}  // namespace frame
