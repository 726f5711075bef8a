/*
 * Walks a path from left to right, one backslash at a time, and checks or makes the directory that
 * ends there. An existing directory must pass the access tests, and a missing one is made and then
 * looked up again to see which name the system gave it. The first failure shows its box and ends
 * the walk with 0; directories made for earlier components stay.
 */
#include "directory_path.h"

#include <direct.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "modal.h"

namespace mime {
namespace {

int Refuse(HWND owner, const std::string& text, const char* caption) {
  modal::ShowMessageBox(owner, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The name a DOS directory search gives the directory just made: its 8.3 name, which differs from the one
// asked for when that does not fit 8.3 (the system keeps a long name, where DOS shortened it).
bool FoundDirectoryName(const std::string& directory, std::string& name) {
  // The alternate name is empty when the system has no separate short name; then the file name
  // itself is the answer.
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(directory.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  name = found.cAlternateFileName[0] != '\0' ? found.cAlternateFileName : found.cFileName;
  return true;
}

}  // namespace

int CreateDirectoryPath(HWND owner, const std::string& path, const char* caption) {
  size_t first = path.find('\\');
  if (first == std::string::npos) return 1;
  for (size_t at = path.find('\\', first + 1); at != std::string::npos; at = path.find('\\', at + 1)) {
    std::string prefix = path.substr(0, at);
    struct _stat status;
    if (_stat(prefix.c_str(), &status) == 0) {
      if (!(status.st_mode & _S_IFDIR)) return Refuse(owner, Quoted(prefix) + "\nIs not a directory", caption);
      if (_access(prefix.c_str(), 2) != 0) return Refuse(owner, Quoted(prefix) + "\nIs not Writeable", caption);
      if (_access(prefix.c_str(), 4) != 0) return Refuse(owner, Quoted(prefix) + "\nIs not a Directory", caption);
      continue;
    }
    if (errno != ENOENT) return Refuse(owner, "Unable to check access details for\n" + Quoted(prefix), caption);
    if (_mkdir(prefix.c_str()) != 0)
      return Refuse(owner, "Unable to create Directory\n" + Quoted(prefix) + ".", caption);
    size_t cut = prefix.rfind('\\');
    std::string component = prefix.substr(cut + 1), found;
    // Case is ignored, but a shortened name such as LONGDI~1 differs from LongDirectory, so the
    // new directory is removed again under the name found.
    if (!FoundDirectoryName(prefix, found) || lstrcmpiA(found.c_str(), component.c_str()) != 0) {
      if (!found.empty()) RemoveDirectoryA((prefix.substr(0, cut + 1) + found).c_str());
      return Refuse(owner, Quoted(component) + "\nIs not a valid filename", caption);
    }
  }
  return 1;
}

}  // namespace mime
