// Folder names as the folder lists show them. A folder's name in the name list is its path with a blank
// between the levels ("MAIL OLD"); the visible list shows a blank for each blank of it and then the last
// level ("  OLD"), and the chosen path is "\MAIL\OLD".
#pragma once

#include <string>
#include <vector>

std::string FolderDisplayText(const std::string& name);
std::string FolderPathText(const std::string& name);

// The store lists its folders depth first, each row with its own name and its depth below the root
// (the root is depth 0); this gives each row its name-list text.
class FolderNamePaths {
 public:
  std::string Add(int depth, const std::string& name);

 private:
  std::vector<std::string> levels_;
};

// The first display text equal to `name`, ignoring the case of ASCII letters; -1 when none is.
int FindFolderByName(const std::vector<std::string>& displayTexts, const std::string& name);
