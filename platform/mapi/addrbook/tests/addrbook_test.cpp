/*
 * Exercises the address book through AddressBook with test provider libraries named in a temporary
 * profile, and BookSupport on its own. The fixture writes the profile, opens the book and copies
 * results out of MAPI buffers, so a test that wants entries calls UseBook before Open. Dialogs are
 * scripted ahead through modal::Script, and an empty Remaining confirms that the steps were used
 * up. Tests release the objects they open, while TearDown releases the book.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "address_book.h"
#include "book_dialog_ids.h"
#include "book_support.h"
#include "convert.h"
#include "mapi_memory.h"
#include "modal.h"

namespace {

using addrbook::AddressBook;

class AddressBookTest : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // Process id, tick count and test name together keep test runs from sharing a profile file.
    profile = std::string(temp) + "abhost" + std::to_string(GetCurrentProcessId()) + "_" +
              std::to_string(GetTickCount64()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name() +
              ".prf";
    DeleteFileA(profile.c_str());
  }
  void TearDown() override {
    if (book) book->Release();
    DeleteFileA(profile.c_str());
  }

  // The Win32 profile call creates the file when the first key is written, so a test that sets no
  // key has no profile file at all.
  void Key(const char* section, const char* key, const std::string& value) {
    WritePrivateProfileStringA(section, key, value.c_str(), profile.c_str());
  }
  // Writes the count, the numbered key that names the section, and then that section's own
  // settings. A second call overwrites the same keys, which lets one test try several libraries in
  // turn.
  void UseBook(const char* dll, const std::string& entries) {
    Key("AddressBooks", "NumberOfAddressBooks", "1");
    Key("AddressBooks", "AddressBook1", "TestBook");
    Key("TestBook", "DLLName", dll);
    Key("TestBook", "Entries", entries);
  }
  SCODE Open() { return AddressBook::Open(profile, 0, "", &book, error); }

  // Size 0 with a null identifier asks for the root. The caller owns the reference and releases
  // it.
  LPABCONT Root() {
    ULONG type = 0;
    LPUNKNOWN root = nullptr;
    EXPECT_EQ(book->OpenEntry(0, nullptr, nullptr, 0, &type, &root), S_OK);
    EXPECT_EQ(type, static_cast<ULONG>(MAPI_ABCONT));
    return static_cast<LPABCONT>(root);
  }

  struct Resolved {
    SCODE status;
    std::string name;
    std::string entryId;
    std::string addrType;
  };
  // ResolveName hands out up to three separate buffers, so each is copied and then freed. The
  // pointers start as null, and a call that fills in nothing leaves empty strings behind.
  Resolved Resolve(const char* name, ULONG flags) {
    LPSTR display = nullptr, type = nullptr;
    ULONG size = 0;
    LPENTRYID id = nullptr;
    Resolved r{book->ResolveName(0, const_cast<LPSTR>(name), flags, &display, &size, &id, &type), "", "", ""};
    if (display) r.name = display;
    if (id) r.entryId.assign(reinterpret_cast<const char*>(id), size);
    if (type) r.addrType = type;
    mapicom::Free(display);
    mapicom::Free(id);
    mapicom::Free(type);
    return r;
  }

  std::string profile;
  AddressBook* book = nullptr;
  mapiproviders::ProviderError error;
};

// Semicolons part the entries and a bar parts name from address. "Ann" begins two of the names and
// equals none, "Anna" begins just one, and "Bob Brown" shares no prefix with the others.
const char kEntries[] = "Ann Smith|ann@one.example;Anna Jones|anna@two.example;Bob Brown|bob@one.example";

TEST_F(AddressBookTest, WithoutProvidersTheBookIsEmptyButWorks) {
  // No key has been written, so the profile lists no provider, and opening the book still has to
  // succeed.
  ASSERT_EQ(Open(), S_OK);
  LPABCONT root = Root();
  LPMAPITABLE table = nullptr;
  ASSERT_EQ(root->GetHierarchyTable(0, &table), S_OK);
  // Starts at 7 so that a 0 afterwards can only have come from the call.
  ULONG rows = 7;
  EXPECT_EQ(table->GetRowCount(0, &rows), S_OK);
  EXPECT_EQ(rows, 0u);
  table->Release();
  root->Release();
  EXPECT_EQ(Resolve("Ann", 0).status, MAPI_E_NOT_FOUND);
}

TEST_F(AddressBookTest, ResolvesOneNameWithTheStatusesItsCallersRelyOn) {
  UseBook("TESTBOOK.DLL", kEntries);
  ASSERT_EQ(Open(), S_OK) << error.message;
  // Typed in lower case, the name matches exactly and comes back in the spelling of the book.
  Resolved exact = Resolve("ann smith", 0);
  EXPECT_EQ(exact.status, S_OK);
  EXPECT_EQ(exact.name, "Ann Smith");
  EXPECT_EQ(exact.addrType, "SMTP:");
  // The length of the test library's identifiers, above the 20 bytes that BookSupport::Owns needs
  // to find a UID.
  EXPECT_EQ(exact.entryId.size(), 28u);
  EXPECT_EQ(Resolve("Anna", 0).name, "Anna Jones");  // completed: the client asks "Did you mean"
  // Two names begin with "Ann" and none equals it. With flags 0 the call answers with the warning
  // status and hands out neither a name nor an identifier.
  Resolved ambiguous = Resolve("Ann", 0);
  EXPECT_EQ(ambiguous.status, MAPI_W_AMBIGUOUS_NAME);
  EXPECT_TRUE(ambiguous.name.empty() && ambiguous.entryId.empty());
  EXPECT_EQ(Resolve("Carol", 8).status, MAPI_E_NOT_FOUND);
}

TEST_F(AddressBookTest, AnAmbiguousNameMayBeSettledInTheDialog) {
  UseBook("TESTBOOK.DLL", kEntries);
  ASSERT_EQ(Open(), S_OK) << error.message;
  modal::Script script;
  // The two dialogs are used in this order, the first by the first resolve below and the second by
  // the other. The text to select has to equal what EntryText builds: the name, then the address
  // in angle brackets.
  script.Dialog(IDD_PICK_NAME).Set(IDC_PICK_LIST, "Anna Jones <anna@two.example>").Press(IDOK);
  script.Dialog(IDD_PICK_NAME).Press(IDCANCEL);
  Resolved picked = Resolve("Ann", 8);
  EXPECT_EQ(picked.status, S_OK);
  EXPECT_EQ(picked.name, "Anna Jones");
  // Cancelling makes PickName answer -1, and the caller sees the same status as without a dialog.
  EXPECT_EQ(Resolve("Ann", 8).status, MAPI_W_AMBIGUOUS_NAME);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(AddressBookTest, TheRootListsTheProviderContainerWhichTakesNewEntries) {
  UseBook("TESTBOOK.DLL", kEntries);
  ASSERT_EQ(Open(), S_OK) << error.message;
  LPABCONT root = Root();
  LPMAPITABLE table = nullptr;
  ASSERT_EQ(root->GetHierarchyTable(1, &table), S_OK);
  ASSERT_EQ(table->SetColumns(nullptr, 0), S_OK);
  LPSRowSet rows = nullptr;
  // Tests for failure rather than for S_OK, so a warning status would pass as well.
  ASSERT_FALSE(MapiFailed(table->QueryRows(1, 0, &rows)));
  ASSERT_EQ(rows->cRows, 1u);
  mapicom::PropBag row;
  // The properties are copied into row because the row set is freed before they are checked.
  for (ULONG v = 0; v < rows->aRow[0].cValues; ++v) {
    mapicom::Prop p;
    if (mapicom::ToProp(rows->aRow[0].lpProps[v], p) == S_OK) row.Set(p);
  }
  mapicom::FreeRowSet(rows);
  table->Release();
  root->Release();
  EXPECT_EQ(row.Text(PR_DISPLAY_NAME), "Test Book");
  EXPECT_EQ(row.Number(PR_CONTAINER_FLAGS), 1);
  EXPECT_EQ(row.Number(PR_DEPTH), 0);
  std::string id = row.Text(PR_ENTRYID);

  // The provider's own object for this identifier has no CreateEntry; the book's container forwards it.
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  ASSERT_EQ(book->OpenEntry(static_cast<ULONG>(id.size()), reinterpret_cast<LPENTRYID>(id.data()), nullptr, 0, &type,
                            &object),
            S_OK);
  ASSERT_EQ(type, static_cast<ULONG>(MAPI_ABCONT));
  auto* container = static_cast<LPABCONT>(object);
  LPMAPIPROP user = nullptr;
  ASSERT_EQ(container->CreateEntry(0, nullptr, 1, &user), S_OK);
  SPropValue values[2] = {};
  values[0].ulPropTag = PR_DISPLAY_NAME;
  values[0].Value.lpszA = const_cast<LPSTR>("Carol White");
  values[1].ulPropTag = PR_EMAIL_ADDRESS;
  values[1].Value.lpszA = const_cast<LPSTR>("carol@three.example");
  // The new entry is looked up only after SaveChanges. The resolve below finds it by its address
  // in the same open book, so entries added after Open have to be visible to it.
  EXPECT_EQ(user->SetProps(2, values, nullptr), S_OK);
  EXPECT_EQ(user->SaveChanges(0), S_OK);
  user->Release();
  container->Release();
  EXPECT_EQ(Resolve("carol@three.example", 0).name, "Carol White");
}

// The conversion engine's search after an ambiguous resolve: the root's contents restricted on PR_ANR.
TEST_F(AddressBookTest, TheRootContentsHoldEveryEntryAndAnswerAnAmbiguousNameSearch) {
  UseBook("TESTBOOK.DLL", kEntries);
  ASSERT_EQ(Open(), S_OK) << error.message;
  LPABCONT root = Root();
  LPMAPITABLE table = nullptr;
  ASSERT_EQ(root->GetContentsTable(0, &table), S_OK);
  ULONG count = 0;
  EXPECT_EQ(table->GetRowCount(0, &count), S_OK);
  // One row for each entry of kEntries, gathered through the provider's container.
  EXPECT_EQ(count, 3u);
  // PR_ANR asks for a match by ambiguous name resolution instead of comparing a stored column. The
  // text in lower case fits one entry, so the restriction takes the count from 3 to 1.
  SPropValue probe = {};
  probe.ulPropTag = PR_ANR;
  probe.Value.lpszA = const_cast<LPSTR>("bob brown");
  SRestriction anr = {};
  anr.rt = RES_PROPERTY;
  anr.res.resProperty = {RELOP_EQ, PR_ANR, &probe};
  ASSERT_EQ(table->Restrict(&anr, 0), S_OK);
  EXPECT_EQ(table->GetRowCount(0, &count), S_OK);
  EXPECT_EQ(count, 1u);
  table->Release();
  root->Release();
}

TEST_F(AddressBookTest, IdentifiersGoToTheProviderWhoseUidTheyCarry) {
  UseBook("TESTBOOK.DLL", kEntries);
  ASSERT_EQ(Open(), S_OK) << error.message;
  Resolved bob = Resolve("Bob Brown", 0);
  ULONG type = 0;
  LPUNKNOWN user = nullptr;
  ASSERT_EQ(book->OpenEntry(static_cast<ULONG>(bob.entryId.size()), reinterpret_cast<LPENTRYID>(bob.entryId.data()),
                            nullptr, 0, &type, &user),
            S_OK);
  EXPECT_EQ(type, static_cast<ULONG>(MAPI_MAILUSER));
  user->Release();
  // Byte 6 lies within the UID, which fills bytes 4 to 19. Changing it gives a UID that no
  // provider registered, while the size stays valid.
  std::string other = bob.entryId;
  other[6] ^= 0x55;  // another provider's UID
  EXPECT_EQ(book->OpenEntry(static_cast<ULONG>(other.size()), reinterpret_cast<LPENTRYID>(other.data()), nullptr, 0,
                            &type, &user),
            MAPI_E_INVALID_ENTRYID);
  // At 3 bytes the identifier is shorter than the 20 that Owns requires, so it is refused before
  // any UID is compared.
  EXPECT_EQ(book->OpenEntry(3, reinterpret_cast<LPENTRYID>(other.data()), nullptr, 0, &type, &user),
            MAPI_E_INVALID_ENTRYID);
}

TEST_F(AddressBookTest, ALibraryThatCannotServeFailsTheLogonAndNamesIt) {
  struct Case {
    const char* dll;
    SCODE status;
  };
  // The statuses differ from case to case, but the outcome is the same: no book, the library's
  // name in the message, and the library no longer loaded.
  const Case cases[] = {
      {"NOPE.DLL", MAPI_E_NOT_FOUND}, {"TESTNOXP.DLL", MAPI_E_NO_SUPPORT}, {"TESTBOOKOLD.DLL", MAPI_E_VERSION}};
  for (const Case& c : cases) {
    UseBook(c.dll, kEntries);
    // Cleared each time so that the message of the previous case cannot satisfy the check on this
    // one.
    error = {};
    EXPECT_EQ(Open(), c.status) << c.dll;
    EXPECT_EQ(book, nullptr);
    EXPECT_NE(error.message.find(c.dll), std::string::npos) << error.message;
    // A null handle proves that the failed logon also unloaded the library, which a leaked
    // reference would prevent.
    EXPECT_EQ(GetModuleHandleA(c.dll), nullptr) << c.dll;
  }
}

// The address dialog edits the compose window's list: entries added to a field, a recipient removed.
TEST_F(AddressBookTest, TheAddressDialogEditsTheRecipientList) {
  UseBook("TESTBOOK.DLL", kEntries);
  ASSERT_EQ(Open(), S_OK) << error.message;
  LPADRLIST list = nullptr;
  // List, group and values are separate allocations because ReplaceRecipients frees each of them
  // on its own. A single block for all three would break that.
  ASSERT_EQ(mapicom::Allocate(CbNewADRLIST(1), reinterpret_cast<void**>(&list)), S_OK);
  list->cComponents = 1;
  ASSERT_EQ(mapicom::Allocate(CbNewADRLISTCOMP(1), reinterpret_cast<void**>(&list->aComponents[0])), S_OK);
  list->aComponents[0]->ulRecipType = MAPI_TO;
  list->aComponents[0]->cEntries = 1;
  std::vector<mapicom::Prop> typed = {mapicom::Prop::Number(PR_RECIPIENT_TYPE, MAPI_TO),
                                      mapicom::Prop::Text(PR_DISPLAY_NAME, "typed@four.example")};
  ADRENTRY& entry = list->aComponents[0]->aEntries[0];
  entry.ulReserved1 = 1;
  ASSERT_EQ(mapicom::ToValueArray(typed, &entry.cValues, &entry.rgPropVals), S_OK);

  modal::Script script;
  script.Dialog(IDD_ADDRESS).Press(IDCANCEL);
  // Cancel must leave the very same pointer; a rebuilt list with equal contents would fail the
  // comparison below.
  LPADRLIST before = list;
  ULONG_PTR window = 0;
  EXPECT_EQ(book->Address(&window, 0, 0, &list), MAPI_E_USER_CANCEL);
  EXPECT_EQ(list, before);

  // Bob goes into Cc before Ann goes into To, yet the To group is expected first, since
  // ReplaceRecipients orders groups by type. These steps and the final OK all belong to one call
  // of Address.
  script.Dialog(IDD_ADDRESS).Set(IDC_ADDRESS_ENTRIES, "Bob Brown <bob@one.example>").Press(IDC_ADDRESS_ADD_CC);
  script.Dialog(IDD_ADDRESS).Set(IDC_ADDRESS_ENTRIES, "Ann Smith <ann@one.example>").Press(IDC_ADDRESS_ADD_TO);
  script.Dialog(IDD_ADDRESS).Set(IDC_ADDRESS_TO, "typed@four.example").Press(IDC_ADDRESS_REMOVE);
  script.Dialog(IDD_ADDRESS).Press(IDOK);
  ASSERT_EQ(book->Address(&window, 0, 0, &list), S_OK);
  EXPECT_EQ(script.Remaining(), "");
  // With the typed recipient removed, To holds Ann alone and Cc holds Bob, and the unused Bcc gets
  // no group.
  ASSERT_EQ(list->cComponents, 2u);
  EXPECT_EQ(list->aComponents[0]->ulRecipType, static_cast<ULONG>(MAPI_TO));
  EXPECT_EQ(list->aComponents[1]->ulRecipType, static_cast<ULONG>(MAPI_CC));
  const ADRENTRY& bob = list->aComponents[1]->aEntries[0];
  // The positions follow NewEntryValues: 0 is the address type, 1 the recipient type, 2 the
  // identifier and 3 the display name.
  ASSERT_EQ(bob.cValues, 4u);
  EXPECT_STREQ(bob.rgPropVals[3].Value.lpszA, "Bob Brown");
  EXPECT_EQ(bob.rgPropVals[1].Value.l, MAPI_CC);
  EXPECT_EQ(bob.rgPropVals[2].Value.bin.cb, 28u);
  EXPECT_STREQ(list->aComponents[0]->aEntries[0].rgPropVals[3].Value.lpszA, "Ann Smith");
  // The new list belongs to the test, which frees it from the inside out: values, then groups,
  // then the list, as the outer parts hold the pointers to the inner ones.
  for (ULONG g = 0; g < list->cComponents; ++g) {
    for (ULONG e = 0; e < list->aComponents[g]->cEntries; ++e)
      mapicom::Free(list->aComponents[g]->aEntries[e].rgPropVals);
    mapicom::Free(list->aComponents[g]);
  }
  mapicom::Free(list);
}

TEST(BookSupport, SubscriptionsEndWithTheirConnectionAndInvalidObjectsAnswerNothing) {
  auto* support = new addrbook::BookSupport;
  NOTIFKEY key = {1, {7}};
  LPUNKNOWN connection = nullptr;
  auto callback = [](LPVOID, ULONG, LPNOTIFICATION) -> LONG { return 0; };
  ASSERT_EQ(support->Subscribe(&key, fnevTableModified, callback, nullptr, NOTIFY_TABLE_SUBSCRIPTION, &connection),
            S_OK);
  EXPECT_EQ(support->subscriptions(), 1u);
  // Dropping the only reference ends the connection, whose callback erases the record from the map
  // it shares with the support object.
  connection->Release();
  EXPECT_EQ(support->subscriptions(), 0u);

  mapicom::PropBag props;
  props.Set(mapicom::Prop::Text(PR_DISPLAY_NAME, "gone"));
  IMAPIProp* object = new mapicom::FixedPropObject(props);  // its memory stays with its owner, as a provider's
  // With a count of 1 handed in, the Release below answers 0 from the stub's own count and not
  // from the object's.
  EXPECT_EQ(support->MakeInvalid(0, object, 1, 0), S_OK);
  ULONG count = 0;
  LPSPropValue values = nullptr;
  // The call goes through the replaced table and ends in the stub, so count and values are left as
  // they were.
  EXPECT_EQ(object->GetProps(nullptr, &count, &values), MAPI_E_INVALID_OBJECT);
  EXPECT_EQ(object->Release(), 0u);
  support->Release();
}

}  // namespace
