// The dialogs' tests run in the shell's test program: the client started on the user "anne" with the default
// store open (the real stand-in store), so that the folder lists read the store's real hierarchy.
#pragma once

#include <string>
#include <vector>

#include "client_program.h"
#include "entry_id.h"

class DialogTest : public ClientProgram {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A folder made under the root (parent empty) or under a folder made before.
  void MakeFolder(const std::string& name, const std::string& parent = "");
  // The entry identifier text of a folder found by its whole name.
  std::string FolderIdText(const char* name);
  std::string Key(const char* section, const char* key);  // "<none>" when missing
  std::string MailFile(const std::string& name) const { return folder_ + "anne\\" + name; }

 private:
  std::vector<std::pair<std::string, LPMAPIFOLDER>> made_;
};

// The texts of a list box, in order.
std::vector<std::string> ListTexts(HWND dialog, int id);
