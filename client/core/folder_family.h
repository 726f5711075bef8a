// Relations between the folder tree's rows: a folder's parent is the nearest row above it with a smaller
// depth, and its subtree is the run of rows below it that are deeper than it.
#pragma once

#include <string>
#include <vector>

// The parent row of a row, or -1 when no row above is shallower (or the row is out of range).
int ParentRow(const std::vector<std::string>& rowTexts, int row);
// The row and every row of its subtree: [top, end).
int SubtreeEnd(const std::vector<std::string>& rowTexts, int top);
bool InSubtree(const std::vector<std::string>& rowTexts, int top, int row);

// The question asked before a folder is dropped on another: verb, the store's title, " : ", the dragged
// folder's name, "Folder To:", the store's title, " : ", the target's name, "?"; an empty name is written as
// `rootName`. `same` tells that the dragged part and the target part are equal (nothing is to be done).
struct FolderDropQuestion {
  std::string text;
  bool same = false;
};
FolderDropQuestion MakeFolderDropQuestion(const std::string& verb, const std::string& storeTitle,
                                          const std::string& draggedName, const std::string& folderTo,
                                          const std::string& targetName, const std::string& questionMark,
                                          const std::string& rootName);
