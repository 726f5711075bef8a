#include "list_operations_fixture.h"

void ListOperations::SetUp() {
  MailboxProgram::SetUp();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Start());
  ASSERT_NE(InTray(), nullptr);
  UseTestReaderLinks();
}

void ListOperations::TearDown() {
  ClearReaderLinks();
  MailboxProgram::TearDown();
}

CMessageList* ListOperations::InTrayWith(const std::vector<const char*>& subjects) {
  for (const char* subject : subjects) AddMessage("IN-TRAY", subject);
  CMessageList* list = InTray();
  list->List().SetSel(-1, FALSE);
  return list;
}

void ListOperations::SelectOnly(CMessageList* list, const std::vector<int>& lines) {
  list->List().SetSel(-1, FALSE);
  for (int line : lines) list->List().SetSel(line, TRUE);
  if (!lines.empty()) list->List().SetCaretIndex(lines.back());
}

int ListOperations::CountIn(const char* name) {
  LPMAPIFOLDER folder = Folder(name);
  if (!folder) return -1;
  LPMAPITABLE table = nullptr;
  ULONG count = 0;
  if (folder->GetContentsTable(0, &table) == S_OK && table) {
    table->GetRowCount(0, &count);
    table->Release();
  }
  folder->Release();
  return static_cast<int>(count);
}

void ListOperations::MakeFolder(const char* name) {
  LPMAPIFOLDER root = Folder("");
  LPMAPIFOLDER made = nullptr;
  EXPECT_EQ(root->CreateFolder(FOLDER_GENERIC, const_cast<char*>(name), nullptr, nullptr, 0, &made), S_OK);
  if (made) made->Release();
  root->Release();
}
