// The address book dialog over the provider of a user made by MAKEUSER, reached through the session's
// address book; every box and nested dialog is answered through the modal seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "address_book_command.h"
#include "address_book_dialog.h"
#include "client_program.h"
#include "mapi_loader.h"
#include "resource.h"

namespace {

// The low word 0x0102 is PT_BINARY, so AddEntry reads this property through Value.bin.
const ULONG kTemplateIdTag = 0xB6000102;

// Starts the client before each test and holds two views of the provider: root_ creates and
// deletes entries, while fresh_ is reopened for each look at the contents. The tests call the
// dialog's command handlers directly, then compare three things: the list box, the counts of
// pending changes and what the provider really holds.
class AddressBookDialog : public ClientProgram {
 protected:
  void SetUp() override {
    ClientProgram::SetUp();
    ASSERT_TRUE(Start("/n anne"));
    ASSERT_TRUE(FinishStartup());
    ASSERT_NE(MapiAddressBook, nullptr);
    ASSERT_EQ(OpenAddressBookProviderRoot(nullptr, MapiAddressBook, &root_), S_OK);
  }
  void TearDown() override {
    // A failed assertion in SetUp still leads here, so either pointer can be null. Both containers
    // came through the running program's address book and are given up before the base class takes
    // that down.
    if (root_) root_->Release();
    if (fresh_) fresh_->Release();
    ClientProgram::TearDown();
  }

  // Adds a mail user to the provider as another client would.
  void AddEntry(const char* name, const char* address) {
    // The root container publishes the identifier of its mail user template, and CreateEntry needs
    // that identifier to know which kind of entry to make.
    SizedSPropTagArray<1> tags = {1, {kTemplateIdTag}};
    ULONG count = 0;
    LPSPropValue templateId = nullptr;
    ASSERT_EQ(GetScode(root_->GetProps(tags.get(), &count, &templateId)), S_OK);
    LPMAPIPROP user = nullptr;
    ASSERT_EQ(GetScode(root_->CreateEntry(templateId->Value.bin.cb,
                                          reinterpret_cast<LPENTRYID>(templateId->Value.bin.lpb), 1, &user)),
              S_OK);
    // The identifier passed to CreateEntry lies inside this buffer, so it can be freed only after
    // that call.
    Mapi.freeBuffer(templateId);
    SPropValue values[2] = {{PR_DISPLAY_NAME, 0, {}}, {PR_EMAIL_ADDRESS, 0, {}}};
    values[0].Value.lpszA = const_cast<char*>(name);
    values[1].Value.lpszA = const_cast<char*>(address);
    ASSERT_EQ(GetScode(user->SetProps(2, values, nullptr)), S_OK);
    ASSERT_EQ(GetScode(user->SaveChanges(0)), S_OK);  // gives up the reference
  }

  // A container object keeps the contents table it first handed out, which changes made through other
  // objects do not reach: each look at what the provider holds opens the container afresh.
  // (The container gives up its table when released, so the test keeps it until the next look.)
  LPMAPITABLE FreshContents() {
    if (fresh_) fresh_->Release();
    // Cleared so that a failed open leaves null here, not a released pointer that the check below
    // or TearDown would use again.
    fresh_ = nullptr;
    LPMAPITABLE table = nullptr;
    EXPECT_EQ(OpenAddressBookProviderRoot(nullptr, MapiAddressBook, &fresh_), S_OK);
    if (!fresh_) return nullptr;
    EXPECT_EQ(GetScode(fresh_->GetContentsTable(0, &table)), S_OK);
    return table;
  }

  // What the provider holds, as "name\taddress" in name order.
  std::vector<std::string> BookEntries() {
    LPMAPITABLE table = FreshContents();
    std::vector<std::string> entries;
    if (!table) return entries;
    // The column order set here is what lets the loop read lpProps[0] as the name and lpProps[1]
    // as the address.
    SizedSPropTagArray<2> columns = {2, {PR_DISPLAY_NAME, PR_EMAIL_ADDRESS}};
    table->SetColumns(columns.get(), 0);
    table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
    LPSRowSet rows = nullptr;
    if (!MapiFailed(GetScode(table->QueryRows(1000, 0, &rows))) && rows) {
      for (ULONG r = 0; r < rows->cRows; ++r) {
        entries.push_back(std::string(rows->aRow[r].lpProps[0].Value.lpszA) + "\t" +
                          rows->aRow[r].lpProps[1].Value.lpszA);
        // Each row's property array is an allocation of its own, so it is freed before the row set
        // that holds the pointer to it.
        Mapi.freeBuffer(rows->aRow[r].lpProps);
      }
      Mapi.freeBuffer(rows);
    }
    table->Release();
    // Sorting makes the comparisons independent of the order in which the provider returns its
    // rows.
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  // Deletes an entry from the provider behind the dialog's back.
  void DeleteBehindTheDialog(const char* name) {
    // Looks the entry up in a freshly opened container but deletes it through root_. The dialog
    // under test is not told, so its list and its queued deletions still name the entry. Each row
    // with a matching name is deleted.
    LPMAPITABLE table = FreshContents();
    ASSERT_NE(table, nullptr);
    SizedSPropTagArray<2> columns = {2, {PR_DISPLAY_NAME, PR_ENTRYID}};
    table->SetColumns(columns.get(), 0);
    LPSRowSet rows = nullptr;
    ASSERT_FALSE(MapiFailed(GetScode(table->QueryRows(1000, 0, &rows))));
    for (ULONG r = 0; r < rows->cRows; ++r) {
      if (std::string(rows->aRow[r].lpProps[0].Value.lpszA) == name) {
        // The list points at the identifier inside the row and makes no copy, so the row must stay
        // allocated until DeleteEntries has returned.
        ENTRYLIST list = {1, &rows->aRow[r].lpProps[1].Value.bin};
        ULONG problems = 0;
        ULONG* indexes = nullptr;
        SCODE* statuses = nullptr;
        EXPECT_EQ(GetScode(root_->DeleteEntries(&list, 0, &problems, &indexes, &statuses)), S_OK);
        EXPECT_EQ(problems, 0u);
      }
      Mapi.freeBuffer(rows->aRow[r].lpProps);
    }
    Mapi.freeBuffer(rows);
    table->Release();
  }

  // The dialog made modeless, so that the test can look at it between its commands.
  std::unique_ptr<CAddressBookDlg> Shown() {
    // The caller owns the dialog and ends it with DestroyWindow, since OK on a modeless dialog
    // leaves the window in existence.
    auto dialog = std::make_unique<CAddressBookDlg>(MapiAddressBook, nullptr);
    EXPECT_TRUE(dialog->Opened());
    EXPECT_TRUE(dialog->Create(IDD_ADDRESS_BOOK));
    dialog->ShowWindow(SW_SHOW);
    return dialog;
  }

  static std::vector<std::string> Items(CAddressBookDlg& dialog) {
    std::vector<std::string> items;
    for (int i = 0; i < dialog.list_.GetCount(); ++i) {
      CString item;
      dialog.list_.GetText(i, item);
      items.push_back(item.str());
    }
    return items;
  }
  static std::string Address(CAddressBookDlg& dialog) {
    CString text;
    dialog.addressEdit_.GetWindowText(text);
    return text.str();
  }
  static std::vector<int> Selected(CAddressBookDlg& dialog) {
    // GetSelCount returns LB_ERR, which is -1, when the list box does not support multiple
    // selection; without the clamp that would become an enormous vector size.
    std::vector<int> selected(std::max(dialog.list_.GetSelCount(), 0));
    if (!selected.empty()) dialog.list_.GetSelItems(static_cast<int>(selected.size()), selected.data());
    return selected;
  }
  static void Select(CAddressBookDlg& dialog, std::vector<int> indexes) {
    // Index -1 addresses all items of a multiple-selection list box, so this clears the old
    // selection before the wanted rows are set.
    dialog.list_.SetSel(-1, FALSE);
    for (int index : indexes) dialog.list_.SetSel(index, TRUE);
    // The caret is kept apart from the selection in such a list box, so it is moved explicitly, to
    // the first index given.
    if (!indexes.empty()) dialog.list_.SetCaretIndex(indexes.front());
  }

  LPABCONT root_ = nullptr;
  LPABCONT fresh_ = nullptr;
};

// The placeholder appears in the address field. Edit, delete and search must all return before
// they ask anything, as there is no entry to act on.
TEST_F(AddressBookDialog, AnEmptyBookShowsSoAndItsCommandsDoNothing) {
  auto dialog = Shown();
  EXPECT_EQ(Address(*dialog), "< Address book empty >");
  modal::Script script;  // any box or dialog fails the test
  dialog->OnEdit();
  dialog->OnDelete();
  dialog->OnSearch();
  EXPECT_EQ(script.Remaining(), "");
  dialog->DestroyWindow();
}

TEST_F(AddressBookDialog, TheCommandListsTheBookAndNewThenOkSavesIt) {
  AddEntry("Smith, Anne", "anne@example.com");
  AddEntry("Brown, Bob", "bob@example.com");
  // All answers are queued before the command runs, because OnAddressBook returns only once the
  // dialog is closed. They are used up in this order, nested dialogs and boxes between the steps
  // of the address book itself.
  modal::Script script;
  script.Dialog(IDD_ADDRESS_BOOK).Press(IDC_BOOK_NEW);
  script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, "Carl").Set(IDC_EMAIL_ADDRESS, "carl@example.com").Press(IDOK);
  script.Dialog(IDD_ADDRESS_BOOK).Press(IDC_BOOK_NEW);  // the same again is refused
  script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, "Carl").Set(IDC_EMAIL_ADDRESS, "carl@example.com").Press(IDOK);
  script.Box("An identical entry already exists - ignoring this action").Type(MB_OK | MB_ICONINFORMATION).Press(IDOK);
  script.Dialog(IDD_ADDRESS_BOOK).Press(IDC_BOOK_NEW);  // a cancelled one changes nothing
  script.Dialog(IDD_USER_DETAILS)
      .Set(IDC_DISPLAY_NAME, "Dora")
      .Set(IDC_EMAIL_ADDRESS, "dora@example.com")
      .Press(IDCANCEL);
  script.Dialog(IDD_ADDRESS_BOOK).Press(IDOK);
  CAddressBookCommand command;
  command.OnAddressBook();
  EXPECT_EQ(script.Remaining(), "");
  // Carl is there once although he was entered twice, and Dora is missing because her details were
  // cancelled.
  EXPECT_EQ(BookEntries(), (std::vector<std::string>{"Brown, Bob\tbob@example.com", "Carl\tcarl@example.com",
                                                     "Smith, Anne\tanne@example.com"}));
}

TEST_F(AddressBookDialog, CancelAndNewThenDeleteLeaveTheProviderAsItWas) {
  AddEntry("Anne", "anne@example.com");
  // The first pass drops the dialog while Zoe is still pending; the second deletes her again and
  // presses OK. Both must leave only Anne, so the second pass also starts from the same book.
  for (bool deleteThenOk : {false, true}) {
    auto dialog = Shown();
    modal::Script script;
    script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, "Zoe").Set(IDC_EMAIL_ADDRESS, "zoe@example.com").Press(IDOK);
    dialog->OnNew();
    EXPECT_EQ(Items(*dialog), (std::vector<std::string>{"Anne\tanne@example.com", "Zoe\tzoe@example.com"}));
    EXPECT_EQ(Selected(*dialog), std::vector<int>{1});  // where the sorted list put it
    EXPECT_EQ(Address(*dialog), "zoe@example.com");
    if (deleteThenOk) {
      script.Box("Proceed with Deletion ?").Type(MB_OKCANCEL | MB_ICONQUESTION | MB_TASKMODAL).Press(IDOK);
      dialog->OnDelete();
      // Zoe was never saved and so has no identifier in the provider: deleting her just removes
      // the pending user, and no deletion is queued.
      EXPECT_EQ(dialog->pendingCount_, 0);
      EXPECT_EQ(dialog->deleteCount_, 0);
      dialog->OnOK();
    }
    EXPECT_EQ(script.Remaining(), "");
    dialog->DestroyWindow();  // Cancel: the pending user is released unsaved
    EXPECT_EQ(BookEntries(), std::vector<std::string>{"Anne\tanne@example.com"}) << deleteThenOk;
  }
}

TEST_F(AddressBookDialog, ThreeSelectedEntriesAreDeletedInOneCommit) {
  for (const char* name : {"Ann", "Bea", "Cid", "Dan"}) AddEntry(name, (std::string(name) + "@example.com").c_str());
  auto dialog = Shown();
  // Ann, Cid and Dan. The gap matters: removing row 0 first would move Dan to row 2, so taking
  // rows 0, 2, 3 upwards without adjustment would delete the wrong ones.
  Select(*dialog, {0, 2, 3});
  modal::Script script;
  // Refusing the question must keep the selection too, since the second OnDelete runs without
  // selecting again.
  script.Box("Proceed with Deletion ?").Press(IDCANCEL);
  dialog->OnDelete();
  EXPECT_EQ(Items(*dialog).size(), 4u);
  script.Box("Proceed with Deletion ?").Press(IDOK);
  dialog->OnDelete();
  EXPECT_EQ(Items(*dialog), std::vector<std::string>{"Bea\tBea@example.com"});
  // Bea moves from row 1 to row 0 and becomes the selected entry.
  EXPECT_EQ(Selected(*dialog), std::vector<int>{0});
  EXPECT_EQ(dialog->deleteCount_, 3);
  EXPECT_EQ(BookEntries().size(), 4u);  // nothing before OK
  dialog->OnOK();
  // A hidden window is the sign that the commit went through; after a failure the dialog stays
  // visible.
  EXPECT_FALSE(dialog->IsWindowVisible());
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(BookEntries(), std::vector<std::string>{"Bea\tBea@example.com"});
  dialog->DestroyWindow();
}

TEST_F(AddressBookDialog, AnEditRenamesTheEntryAndAnEditedEntryCanStillBeDeleted) {
  AddEntry("Anne", "anne@example.com");
  AddEntry("Bob", "bob@example.com");
  // The passes depend on each other: the first saves Anne as Zelda, and the second starts from
  // that saved entry, renames it to Yara and deletes it before OK.
  for (bool deleteAfterEdit : {false, true}) {
    auto dialog = Shown();
    Select(*dialog, {deleteAfterEdit ? 1 : 0});  // Anne, then the Zelda she became
    modal::Script script;
    script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, deleteAfterEdit ? "Yara" : "Zelda").Press(IDOK);
    dialog->OnEdit();
    if (deleteAfterEdit)
      EXPECT_EQ(Items(*dialog), (std::vector<std::string>{"Bob\tbob@example.com", "Yara\tanne@example.com"}));
    else
      EXPECT_EQ(Items(*dialog), (std::vector<std::string>{"Bob\tbob@example.com", "Zelda\tanne@example.com"}));
    // Zelda and Yara both sort after Bob, so the edited entry ends at row 1 in either pass, and
    // the selection has to follow it there.
    EXPECT_EQ(Selected(*dialog), std::vector<int>{1});
    if (deleteAfterEdit) {
      script.Box("Proceed with Deletion ?").Press(IDOK);
      dialog->OnDelete();
      // Unlike a new user, an edited one stands for an entry that the provider already has, so
      // dropping the pending edit is not enough and a deletion must be queued.
      EXPECT_EQ(dialog->deleteCount_, 1);  // the entry's own identifier
    }
    dialog->OnOK();
    EXPECT_EQ(script.Remaining(), "");
    dialog->DestroyWindow();
    if (deleteAfterEdit)
      EXPECT_EQ(BookEntries(), std::vector<std::string>{"Bob\tbob@example.com"});
    else
      EXPECT_EQ(BookEntries(), (std::vector<std::string>{"Bob\tbob@example.com", "Zelda\tanne@example.com"}));
  }
}

TEST_F(AddressBookDialog, AnEditThatChangesNothingOrIsCancelledKeepsNothingPending) {
  AddEntry("Anne", "anne@example.com");
  auto dialog = Shown();
  modal::Script script;
  // One answer for each OnEdit below: the first presses OK with nothing altered, the second alters
  // the name but cancels.
  script.Dialog(IDD_USER_DETAILS).Press(IDOK);
  script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, "Other").Press(IDCANCEL);
  dialog->OnEdit();
  dialog->OnEdit();
  EXPECT_EQ(dialog->pendingCount_, 0);
  EXPECT_EQ(Items(*dialog), std::vector<std::string>{"Anne\tanne@example.com"});
  EXPECT_EQ(script.Remaining(), "");
  dialog->DestroyWindow();
}

TEST_F(AddressBookDialog, AFailedDeletionIsReportedAndTheDialogStaysOpen) {
  AddEntry("Anne", "anne@example.com");
  AddEntry("Bob", "bob@example.com");
  auto dialog = Shown();
  modal::Script script;
  Select(*dialog, {0, 1});
  script.Box("Proceed with Deletion ?").Press(IDOK);
  dialog->OnDelete();
  script.Dialog(IDD_USER_DETAILS).Set(IDC_DISPLAY_NAME, "Carl").Set(IDC_EMAIL_ADDRESS, "carl@example.com").Press(IDOK);
  dialog->OnNew();
  // Anne's queued deletion now names an entry that is gone, while Bob's can still succeed, hence
  // "1 of 2" in the box.
  DeleteBehindTheDialog("Anne");
  script.Box("Error deleting 1 of 2 entries from the address book").Press(IDOK);
  dialog->OnOK();
  EXPECT_TRUE(dialog->IsWindowVisible());
  EXPECT_EQ(dialog->deleteCount_, 1);   // the one the provider did not have
  EXPECT_EQ(dialog->pendingCount_, 1);  // saves wait until the deletions went through
  // Anne was removed above, Bob by the commit, and Carl has not been saved yet.
  EXPECT_EQ(BookEntries(), std::vector<std::string>{});
  EXPECT_EQ(script.Remaining(), "");
  dialog->DestroyWindow();
}

TEST_F(AddressBookDialog, SearchByStartAndSearchNextWraps) {
  AddEntry("Jones, Ian", "ian@example.com");
  AddEntry("Smith, Anne", "anne@smith.example");
  AddEntry("Smith, Bob", "bob@example.com");
  auto dialog = Shown();  // Jones, Smith Anne, Smith Bob
  modal::Script script;
  // With the start option "smi" has to begin the name, and case is ignored, so the first match is
  // row 1.
  script.Dialog(IDD_ADDRESS_SEARCH).Set(IDC_ADDRESS_SEARCH_TEXT, "smi").Set(IDC_ADDRESS_SEARCH_START, "1").Press(IDOK);
  dialog->OnSearch();
  EXPECT_EQ(Selected(*dialog), std::vector<int>{1});
  EXPECT_EQ(Address(*dialog), "anne@smith.example");
  // Search Next leaves the search dialog open where OK closes it. From row 1 the first press goes
  // to row 2 and the second comes round to row 1, which Cancel leaves selected.
  script.Dialog(IDD_ADDRESS_SEARCH).Set(IDC_ADDRESS_SEARCH_TEXT, "smi").Set(IDC_ADDRESS_SEARCH_START, "1").Press(IDC_ADDRESS_SEARCH_NEXT);
  script.Dialog(IDD_ADDRESS_SEARCH).Press(IDC_ADDRESS_SEARCH_NEXT);  // wraps past the end to the first match
  script.Dialog(IDD_ADDRESS_SEARCH).Press(IDCANCEL);
  dialog->OnSearch();
  EXPECT_EQ(Selected(*dialog), std::vector<int>{1});
  // By address, anywhere: only one entry matches; from the last entry the scan says so first.
  Select(*dialog, {2});
  // Row 1 is the only one with "smith" in its address. Row 2 is selected beforehand, so the match
  // lies before the starting point.
  script.Dialog(IDD_ADDRESS_SEARCH).Set(IDC_ADDRESS_SEARCH_TEXT, "SMITH").Set(IDC_ADDRESS_SEARCH_EMAIL, "1").Press(IDOK);
  dialog->OnSearch();
  EXPECT_EQ(Selected(*dialog), std::vector<int>{1});
  Select(*dialog, {2});
  script.Dialog(IDD_ADDRESS_SEARCH).Set(IDC_ADDRESS_SEARCH_TEXT, "nobody").Press(IDOK);
  // A failed search shows two boxes in this order and then the search dialog again, which needs an
  // answer of its own.
  script.Box("String 'nobody' not found").Type(MB_OK | MB_TASKMODAL).Press(IDOK);
  script.Box("Unable to find user name").Type(MB_OK | MB_ICONEXCLAMATION).Press(IDOK);
  script.Dialog(IDD_ADDRESS_SEARCH).Press(IDCANCEL);
  dialog->OnSearch();
  EXPECT_EQ(script.Remaining(), "");
  dialog->DestroyWindow();
}

}  // namespace
