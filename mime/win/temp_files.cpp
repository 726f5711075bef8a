#include "temp_files.h"

#include "dos_names.h"

#include <windows.h>

#include <cstdio>

namespace mime {

namespace {

std::string TempDirectory() {
  char directory[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("TMP", directory, sizeof directory);
  if (length > 0 && length < sizeof directory) {
    DWORD attributes = GetFileAttributesA(directory);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return directory;
  }
  return "C:\\dos";
}

bool IsSafeExtension(const std::string& extension) {
  std::string checked;
  return GetFileExtension("xx" + extension, &checked) && checked == extension;
}

}  // namespace

std::string MakeTempFileName(const std::string& extension) {
  // "Q-LN" and four hexadecimal digits: an 8.3 name. The file is created empty to reserve the name.
  static unsigned counter = GetTickCount() ^ GetCurrentProcessId();
  std::string directory = TempDirectory();
  std::string suffix = IsSafeExtension(extension) ? extension : std::string();
  for (int attempt = 0; attempt < 0x10000; ++attempt) {
    char base[16];
    std::snprintf(base, sizeof base, "\\Q-LN%04X", ++counter & 0xFFFF);
    std::string name = directory + base + suffix;
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      return name;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return std::string();
}

bool NewFile(std::string* name, CFile& file, const std::string& extension, const MimeContext& context) {
  *name = MakeTempFileName(extension);
  if (name->empty()) {
    context.Error("INTERNAL: Could not get temporary filename. (NewFile)");
    return false;
  }
  if (!file.Open(name->c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary)) {
    context.Error("INTERNAL: Could not open temporary file. (NewFile)");
    name->clear();
    return false;
  }
  return true;
}

bool FindMessageFile(std::string& name) {
  // The name as given is one of the files looked for; a search would read the whole folder.
  DWORD attributes = GetFileAttributesA(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
    return true;
  size_t dot = name.rfind('.');
  size_t slash = name.find_last_of("\\/:");
  std::string base = name;
  if (dot != std::string::npos && name.size() - dot <= 4 && (slash == std::string::npos || dot > slash))
    base.resize(dot);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((base + ".*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool ok = false;
  do {
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
    std::string foundName = found.cFileName;
    size_t foundDot = foundName.rfind('.');
    name = base + (foundDot != std::string::npos ? foundName.substr(foundDot) : std::string());
    ok = true;
    break;
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return ok;
}

}  // namespace mime
