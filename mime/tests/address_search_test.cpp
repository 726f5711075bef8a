// The address search against the platform's address book with the test provider's entries.
#include "address_book.h"
#include "address_search.h"
#include "book_container.h"
#include "book_record.h"
#include "header_properties.h"
#include "header_table.h"
#include "header_walk.h"
#include "mapi_memory.h"
#include "recipients.h"
#include "recording_host.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace mime {

namespace {

// Two entries share a display name; Bob is the only one of his name.
const char kEntries[] =
    "Ann Smith|ann@one.example;Ann Smith|ann@two.example;Bob Brown|bob@one.example;Bobby Brown|bobby@one.example";

// The tests share a fixture that writes a private profile naming one address book, opens the book
// from it and keeps both for the length of one test. GoogleTest builds a new fixture object for
// each test, so no test sees another's book, profile or recorded message boxes.
class AddressSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // The process identifier and the tick count make the file name differ between runs and between
    // processes. The full path matters too: the private profile functions look for a bare file
    // name in the Windows directory.
    profile_ = std::string(temp) + "search" + std::to_string(GetCurrentProcessId()) + "_" +
               std::to_string(GetTickCount64()) + ".prf";
    DeleteFileA(profile_.c_str());
    Key("AddressBooks", "NumberOfAddressBooks", "1");
    Key("AddressBooks", "AddressBook1", "TestBook");
    Key("TestBook", "DLLName", "TESTBOOK.DLL");
    Key("TestBook", "Entries", kEntries);
    addrbook::AddressBook* opened = nullptr;
    mapiproviders::ProviderError error;
    // Open fills a pointer of the concrete class, so a local takes it and is then assigned to the
    // interface pointer. A failed ASSERT here leaves book_ null; GoogleTest then skips the test
    // body but still calls TearDown.
    ASSERT_EQ(addrbook::AddressBook::Open(profile_, 0, "", &opened, error), S_OK) << error.message;
    book_ = opened;
  }
  void TearDown() override {
    // book_ is null when SetUp stopped before the book was opened. The book is released before the
    // profile it was opened from is deleted.
    if (book_ != nullptr) book_->Release();
    DeleteFileA(profile_.c_str());
  }
  void Key(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, profile_.c_str());
  }
  // The name goes in by reference because a match by address can replace it with the entry's own
  // display name. Tests that search again therefore set the name first.
  std::optional<FoundEntry> Find(std::string& name, const std::string& address, bool byAddress = true) {
    return FindAddressBookEntry(book_, name, address, byAddress, allocators_, context_);
  }
  std::string AddressOf(const std::vector<uint8_t>& entryId) {
    std::optional<BookEntryDetails> entry = GetAddressBookEntry(book_, entryId, allocators_, context_);
    return entry ? entry->address : "<none>";
  }

  std::string profile_;
  IAddrBook* book_ = nullptr;
  // The three functions come from one allocator and belong together: what the first two hand out
  // has to go back through the third.
  MapiAllocators allocators_ = {mapicom::Memory().allocate, mapicom::Memory().more, mapicom::Memory().free};
  // The host is declared before the context that points to it, so it is built first and destroyed
  // last.
  RecordingHost host_;
  MimeContext context_{&host_, 0, true};
};

TEST_F(AddressSearch, FindsTheEntryByItsNameOrByItsAddress) {
  std::string name = "bob brown";
  // Name and address are both written in another case than the entry's, so this also shows that
  // the comparison ignores case.
  std::optional<FoundEntry> bob = Find(name, "BOB@one.example");
  ASSERT_TRUE(bob);
  EXPECT_EQ(bob->addressType, "SMTP:");
  EXPECT_EQ(AddressOf(bob->entryId), "bob@one.example");

  // A name the book does not know: the address finds the entry and gives its name.
  name = "Robert";
  std::optional<FoundEntry> byAddress = Find(name, "bobby@one.example");
  ASSERT_TRUE(byAddress);
  EXPECT_EQ(AddressOf(byAddress->entryId), "bobby@one.example");
  // The search wrote the entry's display name over "Robert".
  EXPECT_EQ(name, "Bobby Brown");

  name = "Robert";
  // With byAddress false the same name and address find nothing, since the address may not stand
  // in for the unknown name.
  EXPECT_FALSE(Find(name, "bobby@one.example", false));
  EXPECT_TRUE(host_.boxes.empty());
}

TEST_F(AddressSearch, TheNameOfAnotherAddressOrOfNobodyIsNotFound) {
  std::string name = "Bob Brown";
  // The name matches an entry, but that entry has another address and no entry has this one, so a
  // match on the name alone is refused.
  EXPECT_FALSE(Find(name, "bob@elsewhere.example"));
  name = "Zed";
  EXPECT_FALSE(Find(name, "zed@nowhere.example"));
  // A null book counts as nothing found. Find passes book_, so the function is called directly
  // here.
  EXPECT_FALSE(FindAddressBookEntry(nullptr, name, "zed@nowhere.example", true, allocators_, context_));
  EXPECT_TRUE(host_.boxes.empty());
}

TEST_F(AddressSearch, SeveralMatchesAreNotFoundButTheAddressPicksOne) {
  std::string name = "Ann Smith";
  // Two entries have this name and there is no address to tell them apart, so the result is empty
  // instead of the first of them.
  EXPECT_FALSE(Find(name, "", false));
  std::optional<FoundEntry> second = Find(name, "ann@two.example");
  ASSERT_TRUE(second);
  EXPECT_EQ(AddressOf(second->entryId), "ann@two.example");
}

TEST_F(AddressSearch, ReadsAnEntryByItsIdentifier) {
  std::string name = "Bob Brown";
  std::optional<FoundEntry> bob = Find(name, "bob@one.example");
  ASSERT_TRUE(bob);
  std::optional<BookEntryDetails> entry = GetAddressBookEntry(book_, bob->entryId, allocators_, context_);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->displayName.value_or("<none>"), "Bob Brown");
  EXPECT_EQ(entry->addressType, "SMTP:");
  // Three bytes that form no identifier of this book give an empty result, not an entry.
  EXPECT_FALSE(GetAddressBookEntry(book_, {1, 2, 3}, allocators_, context_));
}

TEST_F(AddressSearch, TheContainerForNewEntriesIsTheProvidersOwn) {
  IABContainer* container = OpenModifiableContainer(book_, allocators_, context_);
  ASSERT_NE(container, nullptr);
  // The container comes back with a reference that the caller has to release.
  container->Release();
  EXPECT_TRUE(host_.boxes.empty());
}

// The header walk: a known address gets its entry, an ambiguous name with an unknown address and an
// unknown address still become recipients built from their addresses.
TEST_F(AddressSearch, TheHeaderWalkGivesKnownRecipientsTheirEntries) {
  HeaderProperties props(allocators_, context_);
  ASSERT_TRUE(props.Allocate());
  RecipientList recipients(allocators_);
  MimeBodyPart top;
  std::string block = "To: Bob Brown <bob@one.example>, Ann Smith <ann@three.example>, zed@nowhere.example\r\n";
  // The access holds the book but no container to add entries to, so the two addresses the book
  // does not know end up without an identifier.
  MapHeadersToProperties(block, false, props, {book_, nullptr}, recipients, top, allocators_, context_);
  // All three addresses stand in one To field and make one group.
  ASSERT_EQ(recipients.Count(), 1u);
  const ADRLISTCOMP& group = *recipients.List()->aComponents[0];
  ASSERT_EQ(group.cEntries, 3u);
  const char* addresses[] = {"bob@one.example", "ann@three.example", "zed@nowhere.example"};
  for (ULONG i = 0; i < 3; ++i) {
    const SPropValue* row = group.aEntries[i].rgPropVals;
    EXPECT_STREQ(row[4].Value.lpszA, addresses[i]);
    EXPECT_EQ(row[2].ulPropTag == PR_ENTRYID, i == 0) << addresses[i];
  }
  std::vector<uint8_t> bobId(
      group.aEntries[0].rgPropVals[2].Value.bin.lpb,
      group.aEntries[0].rgPropVals[2].Value.bin.lpb + group.aEntries[0].rgPropVals[2].Value.bin.cb);
  EXPECT_EQ(AddressOf(bobId), "bob@one.example");

  // The To entries slot holds the one identifier there is.
  const SPropValue& entries = props.Values()[kRowToEntries];
  ASSERT_TRUE(props.IsSet(kRowToEntries));
  // Three recipients but one value: recipients without an identifier leave no empty value in the
  // array.
  ASSERT_EQ(entries.Value.MVbin.cValues, 1u);
  EXPECT_EQ(std::vector<uint8_t>(entries.Value.MVbin.lpbin[0].lpb,
                                 entries.Value.MVbin.lpbin[0].lpb + entries.Value.MVbin.lpbin[0].cb),
            bobId);
  // The third address came without a display name, so the address itself takes the name's place in
  // the list.
  EXPECT_STREQ(props.Values()[kRowToNames].Value.lpszA, "Bob Brown; Ann Smith; zed@nowhere.example");
}

// Outside receive mode an address may carry its entry identifier; it is kept only while the entry still
// has the address's name and address.
TEST_F(AddressSearch, AGivenIdentifierIsCheckedAgainstItsEntry) {
  std::string name = "Bob Brown";
  std::optional<FoundEntry> bob = Find(name, "bob@one.example");
  name = "Bobby Brown";
  std::optional<FoundEntry> bobby = Find(name, "bobby@one.example");
  ASSERT_TRUE(bob && bobby);
  // Writes the identifier behind the address as its length in bytes, a colon and two hexadecimal
  // digits per byte, high half first. The bytes 0A FF would give "[2:0AFF]".
  auto withId = [](const char* address, const std::vector<uint8_t>& id) {
    std::string text = std::string(address) + "[" + std::to_string(id.size()) + ":";
    for (uint8_t byte : id) text += "0123456789ABCDEF"[byte >> 4], text += "0123456789ABCDEF"[byte & 15];
    return text + "]";
  };
  // Three cases in one field: Bob carrying Bobby's identifier, Bobby carrying his own, and Zed
  // with empty brackets.
  std::string field = withId("Bob Brown <bob@one.example>", bobby->entryId) + ", " +
                      withId("Bobby Brown <bobby@one.example>", bobby->entryId) + ", Zed <zed@x.example>[]";
  // The last argument is the receive mode, here off, in contrast to the fixture's context_.
  MimeContext sending(&host_, 0, false);
  std::vector<ParsedAddress> addresses = ParseAddressList(field.c_str(), sending);
  ASSERT_EQ(addresses.size(), 3u);
  ResolveEntryIds(addresses, {book_, nullptr}, allocators_, sending);
  // Bobby's identifier does not fit Bob's name and address, so it is dropped and the search puts
  // Bob's own in its place.
  EXPECT_EQ(addresses[0].entryId, bob->entryId);
  EXPECT_EQ(addresses[1].entryId, bobby->entryId);
  // Zed brought no identifier and the book has no such entry, so none is set.
  EXPECT_FALSE(addresses[2].entryId);
  EXPECT_TRUE(host_.boxes.empty());
}

// The suite's own provider, BOOK.DLL of the build, with its container file in a directory of the test's own:
// an unknown address becomes one entry from the container's new-user template, found again the next time.
TEST(AddressSearchInBook, AnUnknownAddressBecomesOneEntryOfTheBook) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  // The remainder keeps the directory name to eight characters at most: process 4312 gives
  // "srchbk12".
  std::string dir = std::string(temp) + "srchbk" + std::to_string(GetCurrentProcessId() % 100);
  CreateDirectoryA(dir.c_str(), nullptr);
  std::string profile = dir + "\\user.prf", container = dir + "\\0.abc";
  // The directory may still be there from an earlier run. Entries left in its container file would
  // upset the size check at the end.
  DeleteFileA(container.c_str());
  WritePrivateProfileStringA("AddressBooks", "NumberOfAddressBooks", "1", profile.c_str());
  WritePrivateProfileStringA("AddressBooks", "AddressBook1", "Personal", profile.c_str());
  WritePrivateProfileStringA("Personal", "DLLName", "BOOK.DLL", profile.c_str());
  // A call with three null arguments makes Windows flush its cached copy of the profile to the
  // file.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, profile.c_str());
  addrbook::AddressBook* book = nullptr;
  mapiproviders::ProviderError error;
  ASSERT_EQ(addrbook::AddressBook::Open(profile, 0, CORVAN_BIN_DIR, &book, error), S_OK) << error.message;
  MapiAllocators allocators = {mapicom::Memory().allocate, mapicom::Memory().more, mapicom::Memory().free};
  RecordingHost host;
  MimeContext context(&host, 0, true);
  std::vector<std::vector<uint8_t>> ids;
  // The second round asks for the same address in capitals through a newly opened container, so it
  // has to find the entry that the first round stored.
  for (const char* address : {"zoe@unknown.example", "ZOE@UNKNOWN.EXAMPLE"}) {
    AddressBookAccess access{book, OpenModifiableContainer(book, allocators, context)};
    ASSERT_NE(access.container, nullptr);
    std::optional<std::vector<uint8_t>> id = MakeAddresseesDetails("Zoe Unknown", address, access, allocators, context);
    // The release stands before the ASSERT, which would leave the test and keep the reference.
    access.container->Release();
    ASSERT_TRUE(id) << address;
    ids.push_back(*id);
  }
  book->Release();
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(ids[0], ids[1]);
  // With this provider the identifier is the whole record, so it can be compared with a record
  // built from the same name and address. The lower-case address is the one from the first round,
  // which created the entry.
  book::BookRecord record = book::MakeMailUserRecord("Zoe Unknown", "zoe@unknown.example");
  EXPECT_EQ(ids[0], std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&record),
                                         reinterpret_cast<const uint8_t*>(&record) + book::kRecordSize));
  HANDLE file = CreateFileA(container.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // The file is one record long, so the second round added nothing.
  EXPECT_EQ(GetFileSize(file, nullptr), book::kRecordSize);
  CloseHandle(file);
  // RemoveDirectoryA removes empty directories only, so the files go first.
  for (const char* name : {"0.abc", "user.prf"}) DeleteFileA((dir + "\\" + name).c_str());
  RemoveDirectoryA(dir.c_str());
}

}  // namespace

}  // namespace mime
