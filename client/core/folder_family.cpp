#include "folder_family.h"

#include "folder_rows.h"

namespace {

int DepthOf(const std::vector<std::string>& rowTexts, int row) { return ParseFolderRow(rowTexts[row]).depth; }

bool InRange(const std::vector<std::string>& rowTexts, int row) {
  return row >= 0 && static_cast<size_t>(row) < rowTexts.size();
}

}  // namespace

int ParentRow(const std::vector<std::string>& rowTexts, int row) {
  if (!InRange(rowTexts, row)) return -1;
  int depth = DepthOf(rowTexts, row);
  for (int above = row - 1; above >= 0; --above)
    if (DepthOf(rowTexts, above) < depth) return above;
  return -1;
}

int SubtreeEnd(const std::vector<std::string>& rowTexts, int top) {
  if (!InRange(rowTexts, top)) return top;
  int depth = DepthOf(rowTexts, top);
  int end = top + 1;
  while (InRange(rowTexts, end) && DepthOf(rowTexts, end) > depth) ++end;
  return end;
}

bool InSubtree(const std::vector<std::string>& rowTexts, int top, int row) {
  return InRange(rowTexts, top) && row >= top && row < SubtreeEnd(rowTexts, top);
}

FolderDropQuestion MakeFolderDropQuestion(const std::string& verb, const std::string& storeTitle,
                                          const std::string& draggedName, const std::string& folderTo,
                                          const std::string& targetName, const std::string& questionMark,
                                          const std::string& rootName) {
  std::string dragged = storeTitle + " : " + (draggedName.empty() ? rootName : draggedName);
  std::string target = storeTitle + " : " + (targetName.empty() ? rootName : targetName);
  FolderDropQuestion question;
  question.text = verb + " " + dragged + " " + folderTo + " " + target + " " + questionMark;
  question.same = dragged == target;
  return question;
}
