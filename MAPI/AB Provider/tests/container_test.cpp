// The personal address book over its file: the tables, saving new and changed mail users, deleting them.
#include <cstring>

#include "book_fixture.h"
#include "mapi_memory.h"
#include "modal.h"

namespace {

// Logs on before each test but opens no container, so a test can write the container file first
// and then choose what to open.
class ContainerFile : public BookFixture {
 protected:
  void SetUp() override {
    BookFixture::SetUp();
    // A failed assertion in the base SetUp ends only that function. Without this check Logon would
    // go on through a provider pointer that may be null.
    if (HasFatalFailure()) return;
    ASSERT_EQ(Logon(), S_OK);
  }
  // A mail user opened by its record; MAPI_MODIFY (bit 0) makes its save check for duplicates.
  LPMAPIPROP OpenUser(const std::string& record, ULONG flags = MAPI_MODIFY) {
    ULONG type = 0;
    SCODE status = 0;
    LPUNKNOWN user = OpenEntry(record, &type, &status, flags);
    EXPECT_EQ(status, S_OK);
    return static_cast<LPMAPIPROP>(user);
  }
  static SCODE SetText(LPMAPIPROP object, ULONG tag, const std::string& text) {
    // A copy, since the property value takes a pointer to non-const text.
    std::string value = text;
    SPropValue prop = {};
    prop.ulPropTag = tag;
    prop.Value.lpszA = &value[0];
    return object->SetProps(1, &prop, nullptr);
  }
  // The caller owns one reference to the table and releases it.
  LPMAPITABLE Contents(LPABCONT container) {
    LPMAPITABLE table = nullptr;
    EXPECT_EQ(container->GetContentsTable(0, &table), S_OK);
    return table;
  }
};

TEST_F(ContainerFile, AFileOfWholeRecordsGivesARowEachAnyOtherIsCorrupt) {
  WriteFile(Container(), Record("Ann", "a@x") + Record("Bob", "b@x"));
  LPABCONT first = OpenContainer();
  LPMAPITABLE table = Contents(first);
  EXPECT_EQ(Rows(table), (std::vector<std::string>{"Ann|a@x", "Bob|b@x"}));
  table->Release();
  first->Release();

  // The extra byte makes 381, so the whole file is refused and not just its tail. The first
  // container is gone by now, so the next one reads the file anew.
  WriteFile(Container(), Record("Ann", "a@x") + Record("Bob", "b@x") + "x");
  // The script is set up before the container is opened, because the box appears while the
  // contents are being loaded and waits for its button.
  modal::Script script;
  script
      .Box("Your Local Address Book File '" + Container() +
           "' Is Corrupt - Please Delete It And Use The Control Panel Setup Again")
      .Press(IDOK);
  LPABCONT second = OpenContainer();
  table = Contents(second);
  EXPECT_EQ(script.Remaining(), "");
  // None of the two good records is shown from a file with a torn end.
  EXPECT_TRUE(Rows(table).empty());
  table->Release();
  second->Release();
}

TEST_F(ContainerFile, NamesAreSavedWithOneBlankAndAtMostEightyCharacters) {
  LPABCONT root = OpenRoot();
  LPMAPITABLE table = Contents(root);
  // 40 + 1 + 44 is 85 characters, five more than a name holds, so the saved name ends after 39 of
  // the 44 letters.
  std::string longName = std::string(40, 'a') + " " + std::string(44, 'b');
  modal::Script script;
  script.Box("The User Name Has Been Truncated - You Will Be Unable To Send Using This Name").Press(IDOK);
  EXPECT_EQ(AddUser(root, longName, "long@x"), S_OK);
  // Checked before the second save, so the box is known to come from the long name.
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(AddUser(root, "\tAnn  Smith", "ann@x"), S_OK);
  std::string shortened = longName.substr(0, 80);
  EXPECT_EQ(Entries(ReadFile(Container())), (std::vector<std::string>{shortened + "|long@x", "Ann Smith|ann@x"}));
  // The table was opened before the saves, so this shows that saving also adds the rows to a table
  // already open.
  EXPECT_EQ(Rows(table), (std::vector<std::string>{shortened + "|long@x", "Ann Smith|ann@x"}));

  // Rows a save adds take the mail user's values: it has no display type.
  SizedSPropTagArray<1> type = {1, {PR_DISPLAY_TYPE}};
  table->SetColumns(type.get(), 0);
  // Rows left the position at the end, so it has to go back before a row can be read.
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  LPSRowSet rows = nullptr;
  ASSERT_EQ(table->QueryRows(1, 0, &rows), S_OK);
  // A value of type PT_ERROR under the same property number is how a table reports a column the
  // row lacks.
  EXPECT_EQ(rows->aRow[0].lpProps[0].ulPropTag, static_cast<ULONG>(CHANGE_PROP_TYPE(PR_DISPLAY_TYPE, PT_ERROR)));
  mapicom::Free(rows->aRow[0].lpProps);
  mapicom::Free(rows);
  table->Release();
  root->Release();

  // With the table and the root released, a new container builds its rows from the file, and these
  // do carry a display type of 0.
  LPABCONT again = OpenContainer();
  table = Contents(again);
  table->SetColumns(type.get(), 0);
  ASSERT_EQ(table->QueryRows(1, 0, &rows), S_OK);
  EXPECT_EQ(rows->aRow[0].lpProps[0].ulPropTag, static_cast<ULONG>(PR_DISPLAY_TYPE)) << "rows from the file";
  EXPECT_EQ(rows->aRow[0].lpProps[0].Value.l, 0);
  mapicom::Free(rows->aRow[0].lpProps);
  mapicom::Free(rows);
  table->Release();
  again->Release();
}

TEST_F(ContainerFile, ANewUserAlreadyHeldInAnyCaseIsNotWrittenAgain) {
  WriteFile(Container(), Record("Ann Smith", "ann@x"));
  LPABCONT root = OpenRoot();
  // The last argument, 1, asks for the duplicate check, which ignores case; 0 in the next call
  // leaves it out.
  EXPECT_EQ(AddUser(root, "ANN SMITH", "ANN@X", 1), MAPI_E_CALL_FAILED);
  EXPECT_EQ(AddUser(root, "ANN SMITH", "ANN@X", 0), S_OK) << "without the check it is written";
  root->Release();
  EXPECT_EQ(Entries(ReadFile(Container())), (std::vector<std::string>{"Ann Smith|ann@x", "ANN SMITH|ANN@X"}));
}

// A rename can't overwrite the record in place, because the record is also the identifier. The new
// record is added at the end and the one under the old identifier is removed.
TEST_F(ContainerFile, ARenamedUserKeepsOneRecordAtTheEndAndTheBackupTheStateBefore) {
  std::string ann = Record("Ann", "ann@x"), bob = Record("Bob", "bob@x");
  WriteFile(Container(), ann + bob);
  LPABCONT root = OpenRoot();
  LPMAPITABLE table = Contents(root);
  LPMAPIPROP user = OpenUser(ann);
  ASSERT_EQ(SetText(user, PR_DISPLAY_NAME, "Annie"), S_OK);
  // The user is kept open, because it is saved a second time below.
  ASSERT_EQ(user->SaveChanges(KEEP_OPEN_READWRITE), S_OK);
  EXPECT_EQ(Entries(ReadFile(Container())), (std::vector<std::string>{"Bob|bob@x", "Annie|ann@x"}));
  // The backup holds three records: it is taken after the new record is added and before the old
  // one goes, so at that point the user is there under both names.
  EXPECT_EQ(ReadFile(Backup()), ann + bob + Record("Annie", "ann@x"));
  // The open table keeps the row's place, so its order now differs from that of the file, where
  // Annie comes last.
  EXPECT_EQ(Rows(table), (std::vector<std::string>{"Annie|ann@x", "Bob|bob@x"})) << "the row changed in place";

  // Saved again unchanged: the duplicate check finds it; without the check the record, equal to both
  // identifiers, stays once.
  EXPECT_EQ(user->SaveChanges(0), MAPI_E_CALL_FAILED);
  // Opened with flags 0, which leaves out the duplicate check that has just refused the same save.
  LPMAPIPROP unchecked = OpenUser(Record("Annie", "ann@x"), 0);
  EXPECT_EQ(unchecked->SaveChanges(0), S_OK);
  EXPECT_EQ(Entries(ReadFile(Container())), (std::vector<std::string>{"Bob|bob@x", "Annie|ann@x"}));
  table->Release();
  root->Release();
}

TEST_F(ContainerFile, DeletingNamesEachEntryThatWasNotThere) {
  std::string ann = Record("Ann", "ann@x"), bob = Record("Bob", "bob@x");
  // Ann is in the file twice, so one entry in the list must leave one of the two.
  WriteFile(Container(), ann + ann + bob);
  LPABCONT root = OpenRoot();
  LPMAPITABLE table = Contents(root);
  std::string zed = Record("Zed", "zed@x");
  SBinary ids[2] = {{static_cast<ULONG>(ann.size()), reinterpret_cast<LPBYTE>(&ann[0])},
                    {static_cast<ULONG>(zed.size()), reinterpret_cast<LPBYTE>(&zed[0])}};
  ENTRYLIST list = {2, ids};
  // Starts at a value that is not a right answer, so the count has to be written by the call.
  ULONG problems = 9;
  ULONG* indexes = nullptr;
  SCODE* statuses = nullptr;
  // A partial success is a warning: Ann is deleted even though Zed is not found.
  EXPECT_EQ(root->DeleteEntries(&list, 0, &problems, &indexes, &statuses), MAPI_W_ERRORS_RETURNED);
  ASSERT_EQ(problems, 1u);
  // The index is the place in the list passed in: Zed is entry 1, counted from 0.
  EXPECT_EQ(indexes[0], 1u);
  EXPECT_EQ(statuses[0], MAPI_E_NOT_FOUND);
  mapicom::Free(indexes);
  mapicom::Free(statuses);
  EXPECT_EQ(Entries(ReadFile(Container())), (std::vector<std::string>{"Ann|ann@x", "Bob|bob@x"}));
  // The backup is the whole file as it was before the deletion.
  EXPECT_EQ(ReadFile(Backup()), ann + ann + bob);
  EXPECT_EQ(Rows(table), (std::vector<std::string>{"Ann|ann@x", "Bob|bob@x"}));

  // Cuts the list to its first entry, Ann, which now takes the second copy.
  list.cValues = 1;
  EXPECT_EQ(root->DeleteEntries(&list, 0, &problems, &indexes, &statuses), S_OK);
  EXPECT_EQ(problems, 0u);
  // The arrays from the first call are freed by now. On full success the pointer is reset to null,
  // so a caller has nothing to free.
  EXPECT_EQ(indexes, nullptr);
  EXPECT_EQ(Rows(table), (std::vector<std::string>{"Bob|bob@x"}));
  table->Release();
  root->Release();
}

TEST_F(ContainerFile, EveryCallerOfAContainerSharesOneTableRewound) {
  WriteFile(Container(), Record("Ann", "a@x") + Record("Bob", "b@x"));
  LPABCONT container = OpenContainer();
  LPMAPITABLE first = Contents(container);
  // Moves the shared position to the end, so that the 0 found below can only come from the second
  // request rewinding it.
  first->SeekRow(BOOKMARK_END, 0, nullptr);
  LPMAPITABLE second = Contents(container);
  // Both calls give the same object, so the two callers also share its columns and position. Each
  // still holds a reference of its own and must release it.
  EXPECT_EQ(first, second);
  ULONG row = 9;
  second->QueryPosition(&row, nullptr, nullptr);
  EXPECT_EQ(row, 0u);
  first->Release();
  second->Release();

  // A table still held when its container goes is made invalid.
  LPMAPITABLE kept = Contents(container);
  // The result 0 shows that the held table keeps no reference to its container, which is why the
  // table has to be made invalid.
  EXPECT_EQ(container->Release(), 0u);
  ULONG count = 0;
  EXPECT_EQ(kept->GetRowCount(0, &count), MAPI_E_INVALID_OBJECT);
  // An invalid table still has to be released by its holder.
  kept->Release();
}

TEST_F(ContainerFile, TheContainerOffersTheNewUserTemplateAndOnlyTheRootTakesEntries) {
  LPABCONT container = OpenContainer();
  SizedSPropTagArray<2> tags = {2, {PR_SAMPLE_USER_ENTRYID, PR_DISPLAY_NAME}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  ASSERT_EQ(container->GetProps(tags.get(), &count, &values), S_OK);
  // The template is a full mail-user record with empty name and address, the same bytes
  // CreateEntry expects.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(values[0].Value.bin.lpb), values[0].Value.bin.cb),
            Record("", ""));
  EXPECT_STREQ(values[1].Value.lpszA, "BOOK Root container");
  mapicom::Free(values);
  LPMAPIPROP user = nullptr;
  std::string templateId = Record("", "");
  // The template itself is valid here; it is the read-only container that refuses it.
  EXPECT_EQ(container->CreateEntry(190, reinterpret_cast<LPENTRYID>(&templateId[0]), 0, &user), MAPI_E_NO_SUPPORT);
  container->Release();

  LPABCONT root = OpenRoot();
  // Keeps the flags, UID and version of the template and sets the type to 0, which makes a
  // well-formed container identifier. The root refuses it because only mail users can be created.
  std::string container28 = templateId.substr(0, 24) + std::string(4, '\0');
  EXPECT_EQ(root->CreateEntry(28, reinterpret_cast<LPENTRYID>(&container28[0]), 0, &user), MAPI_E_NO_SUPPORT);
  // Four bytes end before the UID, so they can't name the template either.
  EXPECT_EQ(root->CreateEntry(4, reinterpret_cast<LPENTRYID>(&templateId[0]), 0, &user), MAPI_E_NO_SUPPORT);
  root->Release();
}

TEST_F(ContainerFile, AUserOpenedWithoutAnOpenContainerSavesIntoTheLogonsFile) {
  WriteFile(Container(), Record("Ann", "ann@x"));
  // No container is opened in this test, so the save must find the file through the logon alone.
  LPMAPIPROP user = OpenUser(Record("Ann", "ann@x"));
  ASSERT_EQ(SetText(user, PR_EMAIL_ADDRESS, "ann@new.example"), S_OK);
  EXPECT_EQ(user->SaveChanges(0), S_OK);
  // The changed address makes a new identifier, and the old record is gone rather than left beside
  // it.
  EXPECT_EQ(Entries(ReadFile(Container())), (std::vector<std::string>{"Ann|ann@new.example"}));
}

}  // namespace
