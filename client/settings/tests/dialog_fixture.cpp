/*
 * Starts the client with a store open before a test, and offers helpers that make folders and read
 * back settings and list boxes. MakeFolder keeps its folders open in made_, so that a later call
 * can name one as parent. TearDown releases them before the base class ends the client.
 */
#include "dialog_fixture.h"

#include "folder_lists.h"
#include "settings_file.h"

void DialogTest::SetUp() {
  ClientProgram::SetUp();
  // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
  // here.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Start("/n anne"));
  TheMainWindow->OpenStoreAtStartup();
  ASSERT_NE(CurrentStore, nullptr);
}

void DialogTest::TearDown() {
  for (auto& made : made_)
    if (made.second) made.second->Release();
  made_.clear();
  ClientProgram::TearDown();
}

void DialogTest::MakeFolder(const std::string& name, const std::string& parent) {
  LPMAPIFOLDER under = nullptr;
  ULONG type = 0;
  if (parent.empty()) {
    // An identifier of length zero opens the root folder; MAPI_MODIFY asks for the write access
    // that CreateFolder needs.
    ASSERT_EQ(CurrentStore->OpenEntry(0, nullptr, nullptr, MAPI_MODIFY, &type, reinterpret_cast<LPUNKNOWN*>(&under)),
              S_OK);
  } else {
    // The added reference matches the Release below, which serves the root folder as well.
    for (auto& made : made_)
      if (made.first == parent) (under = made.second)->AddRef();
    ASSERT_NE(under, nullptr) << parent;
  }
  LPMAPIFOLDER folder = nullptr;
  EXPECT_EQ(under->CreateFolder(FOLDER_GENERIC, const_cast<char*>(name.c_str()), nullptr, nullptr, 0, &folder), S_OK);
  under->Release();
  // Stored even when the creation failed and `folder` is null, hence the null test in TearDown.
  made_.emplace_back(name, folder);
}

std::string DialogTest::FolderIdText(const char* name) {
  CEntryID id;
  if (ChooseFolder(name, id) != 0) return "<not found>";
  return EntryIdText(id.Bytes(), id.Length());
}

std::string DialogTest::Key(const char* section, const char* key) {
  return ReadSettingString(section, key, "<none>").str();
}

std::vector<std::string> ListTexts(HWND dialog, int id) {
  std::vector<std::string> texts;
  HWND list = GetDlgItem(dialog, id);
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // LB_GETTEXTLEN leaves out the terminating zero but LB_GETTEXT writes it: "SENT" needs five
    // bytes and is then trimmed to four.
    std::string text(static_cast<size_t>(SendMessageA(list, LB_GETTEXTLEN, i, 0)) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(text.size() - 1);
    texts.push_back(text);
  }
  return texts;
}
