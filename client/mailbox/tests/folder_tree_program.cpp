#include "folder_tree_program.h"

#include "folder_rows.h"

std::vector<std::string> FolderTreeProgram::Shape() {
  std::vector<std::string> shape;
  for (const std::string& text : TreeRows()) {
    FolderRow row = ParseFolderRow(text);
    shape.push_back(std::to_string(row.depth) + row.name);
  }
  return shape;
}

int FolderTreeProgram::RowNamed(const std::string& depthAndName) {
  std::vector<std::string> shape = Shape();
  for (size_t r = 0; r < shape.size(); ++r)
    if (shape[r] == depthAndName) return static_cast<int>(r);
  return -1;
}

void FolderTreeProgram::MakeFolder(const char* parent, const char* name) {
  LPMAPIFOLDER folder = Folder(parent), made = nullptr;
  ASSERT_NE(folder, nullptr) << parent;
  ASSERT_EQ(folder->CreateFolder(FOLDER_GENERIC, const_cast<char*>(name), nullptr, nullptr, 0, &made), S_OK);
  made->Release();
  folder->Release();
  Store()->FillFolderTree(0);
}
