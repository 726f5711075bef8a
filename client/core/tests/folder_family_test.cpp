// The folder tree's parent and subtree rules and the folder drop's question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_family.h"
#include "folder_rows.h"

namespace {

// \ (root), \A, \A\B, \A\B\C, \A\D, \E: the rows as the tree holds them.
std::vector<std::string> Rows() {
  std::vector<std::string> rows;
  for (auto [depth, name] :
       std::vector<std::pair<int, const char*>>{{0, ""}, {1, "A"}, {2, "B"}, {3, "C"}, {2, "D"}, {1, "E"}})
    rows.push_back(FolderRowText(depth, 0, name));
  return rows;
}

TEST(FolderFamily, ParentsAndSubtrees) {
  std::vector<std::string> rows = Rows();
  struct Case {
    int row, parent, subtreeEnd;
  } cases[] = {{0, -1, 6}, {1, 0, 5}, {2, 1, 4}, {3, 2, 4}, {4, 1, 5}, {5, 0, 6}, {6, -1, 6}, {-1, -1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParentRow(rows, c.row), c.parent) << c.row;
    EXPECT_EQ(SubtreeEnd(rows, c.row), c.subtreeEnd) << c.row;
  }
  // A folder lies in its own subtree; an elder or younger sibling's subtree is not its own.
  struct Member {
    int top, row;
    bool inside;
  } members[] = {{1, 1, true},  {1, 3, true},  {1, 4, true},  {1, 5, false}, {1, 0, false},
                 {2, 4, false}, {4, 2, false}, {5, 1, false}, {0, 5, true},  {3, 2, false}};
  for (const Member& m : members) EXPECT_EQ(InSubtree(rows, m.top, m.row), m.inside) << m.top << " " << m.row;
}

TEST(FolderFamily, DropQuestion) {
  FolderDropQuestion moved = MakeFolderDropQuestion("Move", "Store", "WORK", "Folder To:", "OLD", "?", "Root");
  EXPECT_EQ(moved.text, "Move Store : WORK Folder To: Store : OLD ?");
  EXPECT_FALSE(moved.same);
  FolderDropQuestion toRoot = MakeFolderDropQuestion("Copy", "Store", "WORK", "Folder To:", "", "?", "Root");
  EXPECT_EQ(toRoot.text, "Copy Store : WORK Folder To: Store : Root ?");
  // A folder dropped on another of the same name: nothing to ask.
  EXPECT_TRUE(MakeFolderDropQuestion("Move", "Store", "OLD", "Folder To:", "OLD", "?", "Root").same);
}

}  // namespace
