/*
 * Walks a path from its root and makes the directories that are missing. CreateDirectoryPath cuts
 * the path at its backslashes and hands each level to CheckOrMake, which accepts, creates or
 * refuses it. The first refusal shows its box and ends the walk; levels made before it stay.
 */
#include "directory_path.h"

#include <io.h>

#include "modal.h"

namespace {

constexpr int kWritable = 2;
constexpr int kReadable = 4;

bool Refuse(HWND owner, const std::string& text, const char* caption) {
  modal::ShowMessageBox(owner, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

// The name a DOS directory search gives a directory: its 8.3 name.
bool ShortNameOf(const std::string& directory, std::string* name) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(directory.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  *name = found.cAlternateFileName[0] != '\0' ? found.cAlternateFileName : found.cFileName;
  return true;
}

// One level: it exists as a readable and writable directory, or it is made under the name asked for.
bool CheckOrMake(HWND owner, const std::string& prefix, const std::string& parent, const std::string& component,
                 const char* caption) {
  DWORD attributes = GetFileAttributesA(prefix.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
      return Refuse(owner, "\"" + prefix + "\"\nIs not a directory", caption);
    if (_access(prefix.c_str(), kWritable) != 0) return Refuse(owner, "\"" + prefix + "\"\nIs not Writeable", caption);
    if (_access(prefix.c_str(), kReadable) != 0)
      return Refuse(owner, "\"" + prefix + "\"\nIs not a Directory", caption);
    return true;
  }
  DWORD error = GetLastError();
  // Other errors leave open whether the name exists, so creation is not tried.
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
    return Refuse(owner, "Unable to check access details for\n\"" + prefix + "\"", caption);
  if (!CreateDirectoryA(prefix.c_str(), nullptr))
    return Refuse(owner, "Unable to create Directory\n\"" + prefix + "\".", caption);
  std::string found;
  // The created directory must carry the name asked for, apart from case. On a volume with short
  // names, "ADDRESSBOOK" comes back as something like "ADDRES~1", differs and is refused, while
  // "mail" found as "MAIL" passes.
  if (ShortNameOf(prefix, &found) && lstrcmpiA(found.c_str(), component.c_str()) == 0) return true;
  // The system shortened or changed the name: the directory it made goes again.
  RemoveDirectoryA((found.empty() ? prefix : parent + found).c_str());
  return Refuse(owner, "\"" + component + "\"\nIs not a valid filename", caption);
}

}  // namespace

int CreateDirectoryPath(HWND owner, const std::string& path, const char* caption) {
  // The text up to the first backslash is taken as the root and not checked. For "C:\MAIL\BOOK\"
  // the first round has prefix "C:\MAIL", parent "C:\" and component "MAIL"; the second has
  // "C:\MAIL\BOOK", "C:\MAIL\" and "BOOK".
  size_t first = path.find('\\');
  if (first == std::string::npos) return 1;
  size_t previous = first;
  for (size_t slash = path.find('\\', first + 1); slash != std::string::npos; slash = path.find('\\', slash + 1)) {
    std::string prefix = path.substr(0, slash);
    std::string parent = path.substr(0, previous + 1);
    std::string component = path.substr(previous + 1, slash - previous - 1);
    previous = slash;
    if (!CheckOrMake(owner, prefix, parent, component, caption)) return 0;
  }
  return 1;
}
