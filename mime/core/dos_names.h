// DOS 8.3 file names: the checks of a name and of a full path, and the safe pieces of a name taken from a
// message (its extension and base name), which may only hold 8.3 name characters.
#pragma once

#include <string>

namespace mime {

enum DosNameResult {
  kDosNameValid = 0,
  kDosNameEmpty = 1,
  kDosNameBadExtension = 2,
  kDosNameTooLong = 3,
  kDosNameNoExtensionAllowed = 4,
  kDosNameBadCharacter = 5,
  kDosNameNoDrive = 6,
};

constexpr unsigned kDosExtensionAllowed = 0x01;

bool IsDosNameCharacter(unsigned char c);

// Removes leading and trailing blanks; false when nothing is left.
bool TrimBlanks(std::string& text);

// Trims leading and trailing blanks from name in place, then checks it.
int ValidateDosName(std::string& name, unsigned flags);

// Checks each component of an already full path ("C:\DIR\NAME.EXT"), from the last to the first; the drive
// has been checked by the caller.
int ValidateFullDosPath(const std::string& fullPath, unsigned flags);

// The extension of a name taken from a message, dot included: only when the last dot has at least two
// characters before it and one to four 8.3 name characters after it.
bool GetFileExtension(const std::string& name, std::string* extension);

// At most 8 of the 8.3 name characters before the first dot; false when none is left.
bool GetBaseName8(const std::string& name, std::string* base);

}  // namespace mime
