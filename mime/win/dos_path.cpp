/*
 * Turns the path into a full one on a drive letter and leaves the component check to
 * ValidateFullDosPath.
 */
#include "dos_path.h"

#include <windows.h>

namespace mime {

int ValidateDosPath(std::string& path, unsigned flags) {
  if (!TrimBlanks(path)) return kDosNameEmpty;

  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  // With too small a buffer the call returns the size needed, so full must not be read then.
  if (length == 0 || length >= sizeof full) return kDosNameTooLong;
  std::string fullPath(full, length);
  if (fullPath.size() < 3 || fullPath[1] != ':') return kDosNameBadCharacter;
  std::string root = fullPath.substr(0, 2) + "\\";
  UINT driveType = GetDriveTypeA(root.c_str());
  if (driveType == DRIVE_UNKNOWN || driveType == DRIVE_NO_ROOT_DIR) return kDosNameNoDrive;
  return ValidateFullDosPath(fullPath, flags);
}

}  // namespace mime
