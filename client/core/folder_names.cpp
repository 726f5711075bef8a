#include "folder_names.h"

#include <cctype>

std::string FolderDisplayText(const std::string& name) {
  size_t lastBlank = name.rfind(' ');
  if (lastBlank == std::string::npos) return name;
  size_t blanks = 0;
  for (char c : name) blanks += c == ' ';
  return std::string(blanks, ' ') + name.substr(lastBlank);
}

std::string FolderPathText(const std::string& name) {
  std::string path = "\\" + name;
  for (char& c : path)
    if (c == ' ') c = '\\';
  return path;
}

std::string FolderNamePaths::Add(int depth, const std::string& name) {
  if (depth < 0) depth = 0;
  levels_.resize(static_cast<size_t>(depth));
  levels_.push_back(name);
  std::string path;
  for (size_t level = 1; level < levels_.size(); ++level) {  // the root has no name of its own
    if (!path.empty()) path += ' ';
    path += levels_[level];
  }
  return depth == 0 ? name : path;
}

int FindFolderByName(const std::vector<std::string>& displayTexts, const std::string& name) {
  for (size_t i = 0; i < displayTexts.size(); ++i) {
    const std::string& text = displayTexts[i];
    if (text.size() != name.size()) continue;
    size_t k = 0;
    while (k < text.size() &&
           std::tolower(static_cast<unsigned char>(text[k])) == std::tolower(static_cast<unsigned char>(name[k])))
      ++k;
    if (k == text.size()) return static_cast<int>(i);
  }
  return -1;
}
