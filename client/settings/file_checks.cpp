#include "file_checks.h"

#include "boxes.h"
#include "file_name_check.h"
#include "resource.h"

UINT ValidateFileName(CString& text, int mode) {
  std::string name = text.str();
  FileNameVerdict verdict = CheckFileName(name, (mode & kNameWithExtension) != 0);
  text = name.c_str();
  if (verdict.textId && (mode & kNameShowsWarning)) WarningBox(verdict.textId, IDS_MODULE_UTILS, verdict.number);
  return verdict.textId;
}

WORD TestPath(const char* path) {
  // A device name is a device wherever it stands, though Win32's file search may list it as a file.
  if (NamesDosDevice(path)) return 8;
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(path, &found);
  if (search != INVALID_HANDLE_VALUE) {
    ::FindClose(search);
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) return 18;
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 4 : 0;
  }
  HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 20;
  WORD result = ::GetFileType(file) == FILE_TYPE_CHAR ? 8 : 0;
  ::CloseHandle(file);
  ::DeleteFileA(path);
  return result;
}
