// The client with the mailbox family, seen through its folder tree: the rows as depth and name, and folders
// made in the store as another program would make them.
#pragma once

#include <string>
#include <vector>

#include "mailbox_program.h"

class FolderTreeProgram : public MailboxProgram {
 protected:
  // The tree as depth and name ("1IN-TRAY"), row by row.
  std::vector<std::string> Shape();
  // The first row of that depth and name, or -1.
  int RowNamed(const std::string& depthAndName);
  // Makes a folder below the first folder of that name ("" the root) and shows it in the tree.
  void MakeFolder(const char* parent, const char* name);
};
