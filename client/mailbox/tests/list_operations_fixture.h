// The list's deleting, filing, saving and finding on the real store: the client started on anne with the
// IN-TRAY's list open and the test readers linked to the lists.
#pragma once

#include <string>
#include <vector>

#include "mailbox_program.h"
#include "test_readers.h"

class ListOperations : public MailboxProgram {
 protected:
  void SetUp() override;
  void TearDown() override;

  CMessageList* InTray() { return ListOf("\\IN-TRAY"); }
  // The IN-TRAY with these subjects, none of them selected.
  CMessageList* InTrayWith(const std::vector<const char*>& subjects);
  void SelectOnly(CMessageList* list, const std::vector<int>& lines);
  int CountIn(const char* folder);
  void MakeFolder(const char* name);
};
