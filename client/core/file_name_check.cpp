#include "file_name_check.h"

#include <cctype>
#include <cstring>

namespace {

bool IsRefusedCharacter(unsigned char c) {
  if (c < 0x20 || c > 0x7E) return true;
  return std::strchr(" *?;,=+/\"[]<>|:\\", c) != nullptr && c != '\0';
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

FileNameVerdict CheckFileName(std::string& text, bool extensionAllowed) {
  size_t first = text.find_first_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.empty()) return {kNoNameGiven, 51};
  size_t dot = text.find('.');
  if (extensionAllowed) {
    if (dot != std::string::npos) {
      size_t extension = text.size() - dot - 1;
      if (dot < 1 || dot > 8 || extension < 1 || extension > 3 || text.find('.', dot + 1) != std::string::npos)
        return {kInvalidExtension, 52};
    } else if (text.size() > 8) {
      return {kNameTooLong, 53};
    }
  } else {
    if (dot != std::string::npos) return {kNoExtensionAllowed, 54};
    if (text.size() > 8) return {kNameTooLong, 55};
  }
  for (char c : text)
    if (IsRefusedCharacter(static_cast<unsigned char>(c))) return {kInvalidCharacterInName, 56};
  return {};
}

bool NamesDosDevice(const std::string& path) {
  size_t cut = path.find_last_of("\\/:");
  std::string name = Upper(cut == std::string::npos ? path : path.substr(cut + 1));
  name = name.substr(0, name.find('.'));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CLOCK$"};
  for (const char* device : kDevices)
    if (name == device) return true;
  return name.size() == 4 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "LPT") == 0) && name[3] >= '1' &&
         name[3] <= '9';
}
