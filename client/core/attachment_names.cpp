#include "attachment_names.h"

#include <cstdio>
#include <cstring>

#include "file_name_check.h"

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

bool ShortNameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return c != '\0' && std::strchr("_-$~!#%&'()@^`{}", c) != nullptr;
}

// The shell runs these itself or through a script host, whatever PATHEXT says.
const char* const kProgramTypes[] = {".EXE", ".COM", ".BAT",         ".CMD",    ".PIF", ".SCR", ".LNK", ".VBS",
                                     ".VBE", ".JS",  ".JSE",         ".WSF",    ".WSH", ".HTA", ".MSI", ".MSP",
                                     ".MST", ".CPL", ".REG",         ".INF",    ".SCT", ".SHS", ".SHB", ".URL",
                                     ".PS1", ".JAR", ".APPLICATION", ".GADGET", ".MSC", ".CHM"};

}  // namespace

std::string AttachmentEntryText(long number, const char* extension) {
  char text[64];
  if (extension)
    std::snprintf(text, sizeof text, "Attach %ld (%.4s)", number, extension);
  else
    std::snprintf(text, sizeof text, "Attach %ld", number);
  return text;
}

std::string ReducedExtension(const std::string& extension) {
  size_t at = extension.find_first_not_of('.');
  std::string kept;
  for (; at < extension.size() && kept.size() < 3 && ShortNameCharacter(extension[at]); ++at) kept += extension[at];
  return kept.empty() ? std::string() : "." + kept;
}

std::string PathExtension(const std::string& path) {
  std::string name = path.substr(path.find_last_of("\\/:") + 1);
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool IsProgramExtension(const std::string& extension, const std::string& pathext) {
  if (extension.size() < 2 || extension[0] != '.') return false;
  for (const char* type : kProgramTypes)
    if (SameText(extension, type)) return true;
  size_t start = 0;
  while (start <= pathext.size()) {
    size_t end = pathext.find(';', start);
    if (end == std::string::npos) end = pathext.size();
    std::string part = pathext.substr(start, end - start);
    while (!part.empty() && part.back() == ' ') part.pop_back();
    while (!part.empty() && part.front() == ' ') part.erase(0, 1);
    if (!part.empty() && SameText(extension, part)) return true;
    start = end + 1;
  }
  return false;
}

bool IsDirectlyInside(const std::string& path, const std::string& folder) {
  std::string base = folder;
  while (!base.empty() && (base.back() == '\\' || base.back() == '/')) base.pop_back();
  if (base.empty() || path.size() <= base.size() + 1) return false;
  if (!SameText(path.substr(0, base.size()), base) || (path[base.size()] != '\\' && path[base.size()] != '/'))
    return false;
  std::string name = path.substr(base.size() + 1);
  if (name.find_first_of("\\/:") != std::string::npos) return false;
  if (name.find_first_not_of(". ") == std::string::npos) return false;
  return !NamesDosDevice(name);
}

std::string AttachmentSaveFilter(const std::string& extension) {
  return "*" + extension + " | *" + extension + " | All Files | *.* ||";
}
