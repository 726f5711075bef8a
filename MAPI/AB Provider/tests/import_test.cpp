// The import of the earlier version's address books into the container file, with its boxes, and the merge
// dialog that leads to it.
#include <gtest/gtest.h>
#include <windows.h>

#include "../win/book_resource.h"
#include "book_files.h"
#include "book_import.h"
#include "book_record.h"
#include "framework.h"
#include "merge_dialog.h"
#include "modal.h"

namespace {

class CImportApp : public CWinApp {
 public:
  CImportApp() : CWinApp("import test") {}
};
CImportApp theApp;

using booktest::ReadFile;
using booktest::Record;

class Import : public ::testing::Test {
 protected:
  void SetUp() override {
    if (theApp.m_hInstance == nullptr) theApp.InitModule(GetModuleHandleA(nullptr), "", SW_SHOWNORMAL);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    dir = std::string(temp) + "bkimp" + std::to_string(GetCurrentProcessId() % 1000);
    CreateDirectoryA(dir.c_str(), nullptr);
    container = dir + "\\0.abc";
    Write(container, Record("Ann Smith", "Ann@One.Example"));
  }
  void TearDown() override {
    for (const char* name : {"0.abc", "0.new", "personal.adr", "auto.adr"}) DeleteFileA((dir + "\\" + name).c_str());
    RemoveDirectoryA(dir.c_str());
  }
  static void Write(const std::string& path, const std::string& bytes) { booktest::WriteFile(path, bytes); }
  std::vector<std::string> Entries() const { return booktest::Entries(ReadFile(container)); }
  std::string dir, container;
};

TEST_F(Import, BracketedAddressesAreAddedAndHeldOnesSkipped) {
  std::string personal = dir + "\\personal.adr";
  Write(personal, "Ann\tann@one.example\r\n\"Bob Brown\"\tBob Brown <bob@one.example>\r\nCarol\tcarol@one.example\r\n");
  modal::Script script;
  script
      .Box(
          "The address 'ann@one.example' (Ann) is also held in your Quillan v2 address book with the name 'Ann Smith' "
          "and so it has not been added to the Quillan v2 address book")
      .Press(IDOK);
  script.Box("Processed 3 entries and added 2 to your Quillan v2 personal address book").Press(IDOK);
  EXPECT_TRUE(book::ImportEarlierBook(nullptr, container, personal, "personal"));
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Ann Smith|Ann@One.Example", "Bob Brown|bob@one.example",
                                                 "Carol|carol@one.example"}));
}

TEST_F(Import, TheSummaryCountsOneEntryAndAllOfThem) {
  std::string automatic = dir + "\\auto.adr";
  Write(automatic, "Dan\tdan@one.example\r\n");
  modal::Script script;
  script.Box("Added  1 entry from your Quillan v1 automatic address book to your Quillan v2 automatic address book")
      .Press(IDOK);
  EXPECT_TRUE(book::ImportEarlierBook(nullptr, container, automatic, "automatic"));
  EXPECT_EQ(script.Remaining(), "");
  Write(automatic, "Eve\teve@one.example\r\nFay\tfay@one.example\r\n");
  script.Box("Added all 2 entries from your Quillan v1 automatic address book").Press(IDOK);
  EXPECT_TRUE(book::ImportEarlierBook(nullptr, container, automatic, "automatic"));
  Write(automatic, "");
  script.Box("There are no entries in this Quillan v1 address book").Press(IDOK);
  EXPECT_FALSE(book::ImportEarlierBook(nullptr, container, automatic, "automatic"));
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Entries().size(), 4u);
}

TEST_F(Import, ABookOfAnotherVersionOrATornOneIsLeftAlone) {
  std::string automatic = dir + "\\auto.adr";
  Write(automatic, "Dan\tdan@one.example\r\n");
  std::string other = Record("Ann", "ann@x");
  other[20] = 2;
  struct Case {
    std::string container;
    const char* box;
  } cases[] = {{other, "Cannot add to this Quillan v2 address\nbook - wrong version!"},
               {Record("Ann", "ann@x") + "torn", "Could not read Quillan v2 address book"}};
  for (const Case& c : cases) {
    Write(container, c.container);
    modal::Script script;
    script.Box(c.box).Press(IDOK);
    EXPECT_FALSE(book::ImportEarlierBook(nullptr, container, automatic, "automatic"));
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(ReadFile(container), c.container);
  }
}

TEST_F(Import, TheMergeDialogChecksItsFieldsAndMergesBothBooks) {
  std::string personal = dir + "\\personal.adr", automatic = dir + "\\auto.adr";
  Write(personal, "Bob\tbob@one.example\r\n");
  Write(automatic, "Carol\tcarol@one.example\r\n");
  modal::Script script;
  // A directory gets the book's file name; a field naming nothing is cleared and its Browse runs.
  script.Dialog(IDD_MERGE_BOOKS).Set(IDC_PERSONAL_BOOK, dir).Set(IDC_AUTO_BOOK, dir + "\\none.adr").Press(IDOK);
  script.Box("The automatic address book specified does not exist").Press(IDOK);
  script.Loop("Quillan v1 auto address book").Answer(IDOK, automatic);
  script.Dialog(IDD_MERGE_BOOKS).Press(IDOK);
  script.Box("Added  1 entry from your Quillan v1 personal address book").Press(IDOK);
  script.Box("Added  1 entry from your Quillan v1 automatic address book").Press(IDOK);
  CMergeBooksDlg dialog(container, nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"Ann Smith|Ann@One.Example", "Bob|bob@one.example", "Carol|carol@one.example"}));
}

}  // namespace
