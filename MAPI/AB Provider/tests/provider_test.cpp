// The provider's entry points as MAPI calls them: the version, the logon over the profile, the objects that
// identifiers open, the comparison of identifiers.
#include <io.h>

#include <cstring>

#include "book_fixture.h"
#include "modal.h"

namespace {

using Provider = BookFixture;

TEST_F(Provider, OnlyTheProviderInterfaceVersionOrLaterIsTaken) {
  auto init = reinterpret_cast<BOOKINIT*>(reinterpret_cast<void*>(GetProcAddress(BookLibrary(), "_BOOKInit")));
  ULONG version = 0;
  const BookProviderTable* table = nullptr;
  EXPECT_EQ(init(0, 0, 0x0000FFFF, 0, 0, &version, &table), MAPI_E_VERSION);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(init(0, 0, 0x00010000, 0, 0, &version, &table), S_OK);
  EXPECT_EQ(version, 0x00010000u);
  EXPECT_EQ(table, provider);
}

TEST_F(Provider, TheContainerFileLiesInTheAddressRootOrBesideTheProfile) {
  auto containerPath = reinterpret_cast<HRESULT (*)(LPSTR, ULONG)>(
      reinterpret_cast<void*>(GetProcAddress(BookLibrary(), "_BOOKGetContainerPath")));
  ASSERT_NE(containerPath, nullptr);
  struct Case {
    const char* root;
    std::string expected;
  } cases[] = {{nullptr, dir + "\\0.abc"}, {"", dir + "\\0.abc"}, {"SUB\\", dir + "\\SUB\\0.abc"}};
  for (const Case& c : cases) {
    if (c.root != nullptr) Key("Personal", "AddressRoot", c.root[0] ? dir + "\\" + c.root : "");
    ASSERT_EQ(Logon(), S_OK) << (c.root ? c.root : "none");
    char path[MAX_PATH] = "";
    ASSERT_EQ(containerPath(path, sizeof path), S_OK);
    EXPECT_EQ(path, c.expected);
    EXPECT_EQ(ReadFile(c.expected), "") << "made empty";
    EXPECT_EQ(_access(c.expected.c_str(), 0), 0);
    char small[8] = "x";
    EXPECT_EQ(containerPath(small, sizeof small), MAPI_E_INVALID_PARAMETER);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(provider->Logoff(logon), S_OK);
    logon = nullptr;
  }
}

TEST_F(Provider, ADirectoryTwoLevelsDownIsNotMadeAtLogon) {
  std::string root = dir + "\\ONE\\TWO";
  Key("Personal", "AddressRoot", root);
  modal::Script script;
  script.Box("'" + root + "' : Unable to create directory").Press(IDOK);
  EXPECT_EQ(Logon(), MAPI_E_LOGON_FAILED);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(logon, nullptr);
}

TEST_F(Provider, WithoutABookSectionTheUserChoosesTheFile) {
  Key("AddressBooks", "AddressBook1", "");
  {
    modal::Script script;
    script.Loop("Quillan Address Book").Answer(IDCANCEL, "");
    EXPECT_EQ(Logon(), MAPI_E_LOGON_FAILED);
    EXPECT_EQ(script.Remaining(), "");
  }
  std::string chosen = dir + "\\OTHER.ABC";
  WriteFile(chosen, Record("Ann", "ann@x"));
  modal::Script script;
  script.Loop("Quillan Address Book").Answer(IDOK, chosen);
  ASSERT_EQ(Logon(), S_OK);
  EXPECT_EQ(script.Remaining(), "");
  LPABCONT container = OpenContainer();
  LPMAPITABLE table = nullptr;
  ASSERT_EQ(container->GetContentsTable(0, &table), S_OK);
  EXPECT_EQ(Rows(table), (std::vector<std::string>{"Ann|ann@x"}));
  table->Release();
  container->Release();
  char section[16] = "";
  GetPrivateProfileStringA("AddressBooks", "AddressBook1", "", section, sizeof section, profile.c_str());
  EXPECT_STREQ(section, "") << "nothing is written to the profile";
}

TEST_F(Provider, ASecondLogoffIsRefusedAndHarmless) {
  ASSERT_EQ(Logon(), S_OK);
  LPABCONT root = OpenRoot();
  EXPECT_EQ(provider->Logoff(logon), S_OK);
  EXPECT_EQ(provider->Logoff(logon), MAPI_E_INVALID_PARAMETER);
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  EXPECT_EQ(root->OpenEntry(0, nullptr, nullptr, 0, &type, &object), MAPI_E_INVALID_PARAMETER)
      << "a container of a logon that has gone";
  EXPECT_EQ(AddUser(root, "Ann", "ann@x"), S_OK) << "its file is still its own";
  root->Release();
  logon = nullptr;
  EXPECT_EQ(Entries(ReadFile(Container())), (std::vector<std::string>{"Ann|ann@x"}));
}

TEST_F(Provider, IdentifiersOpenWhatTheyName) {
  ASSERT_EQ(Logon(), S_OK);
  std::string user = Record("Ann", "ann@x");
  std::string foreign = user;
  foreign[19] ^= 1;
  book::BookRecord containerId = book::MakeContainerId();
  struct Case {
    const char* what;
    std::string id;
    SCODE status;
    ULONG type;
  } cases[] = {
      {"mail user", user, S_OK, MAPI_MAILUSER},
      {"container", std::string(reinterpret_cast<const char*>(&containerId), 28), S_OK, MAPI_ABCONT},
      {"another provider's", foreign, MAPI_E_INVALID_ENTRYID, 0},
      {"a mail user of 189 bytes", user.substr(0, 189), MAPI_E_BAD_ENTRYID_FORM, 0},
      {"four bytes", user.substr(0, 4), MAPI_E_INVALID_ENTRYID, 0},
  };
  for (const Case& c : cases) {
    ULONG type = 0;
    SCODE status = 0;
    LPUNKNOWN object = OpenEntry(c.id, &type, &status);
    EXPECT_EQ(status, c.status) << c.what;
    if (object == nullptr) continue;
    EXPECT_EQ(type, c.type) << c.what;
    EXPECT_EQ(object->Release(), 0u) << c.what << ": one reference for the caller";
  }
  const IID iid = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  EXPECT_EQ(provider->OpenEntry(logon, 0, nullptr, &iid, 0, &type, &object), MAPI_E_INTERFACE_NOT_SUPPORTED);
  int notALogon[4] = {};
  EXPECT_EQ(provider->OpenEntry(notALogon, 0, nullptr, nullptr, 0, &type, &object), MAPI_E_INVALID_PARAMETER);
}

TEST_F(Provider, IdentifiersCompareByNameAndAddressInAnyCase) {
  std::string ann = Record("Ann Smith", "ann@one.example"), shouting = Record("ann smith", "ANN@ONE.EXAMPLE");
  std::string container = ann.substr(0, 20) + std::string("\1\0\0\0\0\0\0\0", 8);
  struct Case {
    std::string first, second;
    ULONG same;
  } cases[] = {{ann, shouting, 1}, {ann, Record("Ann Smith", "ann@two.example"), 0}, {container, container, 0}};
  for (const Case& c : cases) {
    ULONG result = 7;
    std::string a = c.first, b = c.second;
    EXPECT_EQ(provider->CompareEntryIDs(logon, static_cast<ULONG>(a.size()), reinterpret_cast<LPENTRYID>(&a[0]),
                                        static_cast<ULONG>(b.size()), reinterpret_cast<LPENTRYID>(&b[0]), 0, &result),
              S_OK);
    EXPECT_EQ(result, c.same);
  }
}

}  // namespace
