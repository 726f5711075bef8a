/*
 * Checks names against the DOS 8.3 rules and takes usable pieces out of free-form names. The path
 * check runs the name check on one component after another, and all routines rest on the same
 * character test.
 */
#include "dos_names.h"

#include <cstring>

namespace mime {

bool IsDosNameCharacter(unsigned char c) {
  // The range test comes first because strchr would also find a terminating NUL. The dot is on the
  // list, so callers handle it as a separator themselves.
  return c > 0x20 && c < 0x7F && std::strchr("*?;,=+/\"[]<>|:\\.", c) == nullptr;
}

bool TrimBlanks(std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return false;
  }
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return true;
}

int ValidateDosName(std::string& name, unsigned flags) {
  if (!TrimBlanks(name)) return kDosNameEmpty;

  size_t dot = name.find('.');
  if (flags & kDosExtensionAllowed) {
    if (dot != std::string::npos) {
      size_t extensionLength = name.size() - dot - 1;
      // "FILENAME.TXT" has its dot at index 8 and 12 - 8 - 1 = 3 characters after it, so it just
      // passes.
      if (dot < 1 || dot > 8 || extensionLength < 1 || extensionLength > 3 ||
          name.find('.', dot + 1) != std::string::npos)
        return kDosNameBadExtension;
    } else if (name.size() > 8) {
      return kDosNameTooLong;
    }
  } else {
    if (dot != std::string::npos) return kDosNameNoExtensionAllowed;
    if (name.size() > 8) return kDosNameTooLong;
  }
  for (unsigned char c : name) {
    if (c != '.' && !IsDosNameCharacter(c)) return kDosNameBadCharacter;
  }
  return kDosNameValid;
}

int ValidateFullDosPath(const std::string& fullPath, unsigned flags) {
  if (fullPath.size() < 3 || fullPath[1] != ':' || fullPath[2] != '\\') return kDosNameBadCharacter;
  // The leading backslash stays, so rfind always finds one. "\DIR\NAME.EXT" yields NAME.EXT, then
  // DIR, and the remaining "\" ends the loop; a bare root passes at once.
  std::string rest = fullPath.substr(2);
  while (rest.size() > 1) {
    if (rest.back() == '\\') rest.pop_back();
    size_t slash = rest.rfind('\\');
    std::string component = rest.substr(slash + 1);
    int result = ValidateDosName(component, flags);
    if (result != kDosNameValid) return result;
    rest.resize(slash + 1);
  }
  return kDosNameValid;
}

bool GetFileExtension(const std::string& name, std::string* extension) {
  size_t dot = name.rfind('.');
  // "A.TXT" fails here with its dot at index 1. On failure the caller's extension is left as it
  // was.
  if (dot == std::string::npos || dot < 2) return false;
  size_t length = name.size() - dot - 1;
  if (length < 1 || length > 4) return false;
  for (size_t i = dot + 1; i < name.size(); ++i) {
    if (!IsDosNameCharacter(static_cast<unsigned char>(name[i]))) return false;
  }
  *extension = name.substr(dot);
  return true;
}

bool GetBaseName8(const std::string& name, std::string* base) {
  base->clear();
  // Characters that are not allowed are skipped without counting towards the 8: "my file+1.txt"
  // gives "myfile1".
  for (size_t i = 0; i < name.size() && name[i] != '.' && base->size() < 8; ++i) {
    if (IsDosNameCharacter(static_cast<unsigned char>(name[i]))) base->push_back(name[i]);
  }
  return !base->empty();
}

}  // namespace mime
