/*
 * Runs the built BOOK.DLL over a profile in a fresh directory for each test. SetUp writes the
 * profile, fetches the provider table and makes the support object, but does not log on. A test
 * calls Logon first, since the open calls pass the logon it fills in. TearDown logs off while the
 * support object still exists, then releases it and deletes the directory.
 */
#include "book_fixture.h"

#include "mapi_memory.h"

namespace {

// The name stays within eight characters: process 0x12345 gives "bk234501" for its first
// directory, and the counter keeps later ones of the same process apart.
std::string NewDirectory() {
  static int made = 0;
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  char name[16];
  snprintf(name, sizeof name, "bk%04lx%02x", GetCurrentProcessId() & 0xFFFF, ++made & 0xFF);
  std::string dir = std::string(temp) + name;
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

void RemoveTree(const std::string& dir) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::string name = found.cFileName;
      // Without this the walk would recurse into itself and its parent. The continue still runs
      // FindNextFileA in the loop condition.
      if (name == "." || name == "..") continue;
      std::string path = dir + "\\" + name;
      // Clears a read-only attribute, which would make the deletion fail.
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &found));
    // The search handle must be closed first, as an open one keeps the directory from being
    // removed.
    FindClose(search);
  }
  RemoveDirectoryA(dir.c_str());
}

}  // namespace

HMODULE BookLibrary() {
  // Loaded on the first call only; later tests share the same module.
  static HMODULE library = LoadLibraryA(CORVAN_BIN_DIR "/BOOK.DLL");
  return library;
}

void BookFixture::SetUp() {
  dir = NewDirectory();
  profile = dir + "\\user.prf";
  Key("AddressBooks", "NumberOfAddressBooks", "1");
  Key("AddressBooks", "AddressBook1", "Personal");
  Key("Personal", "DLLName", "BOOK.DLL");
  ASSERT_NE(BookLibrary(), nullptr);
  auto init = reinterpret_cast<BOOKINIT*>(reinterpret_cast<void*>(GetProcAddress(BookLibrary(), "_BOOKInit")));
  ASSERT_NE(init, nullptr);
  ULONG version = 0;
  ASSERT_EQ(init(0, 0, SPI_VERSION, 0, 0, &version, &provider), S_OK);
  support = new addrbook::BookSupport;
}

void BookFixture::TearDown() {
  // Runs even when SetUp stopped at a failed assertion, so the logon and the support object may
  // still be null.
  if (logon != nullptr) {
    EXPECT_EQ(provider->Logoff(logon), S_OK);
  }
  if (support != nullptr) support->Release();
  RemoveTree(dir);
}

void BookFixture::Key(const char* section, const char* key, const std::string& value) const {
  WritePrivateProfileStringA(section, key, value.c_str(), profile.c_str());
  // The call with only the file name flushes the cached profile, so the library reads the new
  // value.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, profile.c_str());
}

SCODE BookFixture::Logon() { return provider->Logon(support, 0, &profile[0], 0, &logon); }

LPABCONT BookFixture::OpenRoot() {
  ULONG type = 0;
  LPUNKNOWN root = nullptr;
  // An identifier of size 0 stands for the root container.
  EXPECT_EQ(provider->OpenEntry(logon, 0, nullptr, nullptr, MAPI_MODIFY, &type, &root), S_OK);
  EXPECT_EQ(type, static_cast<ULONG>(MAPI_ABCONT));
  return static_cast<LPABCONT>(root);
}

LPABCONT BookFixture::OpenContainer() {
  book::BookRecord id = book::MakeContainerId();
  ULONG type = 0;
  SCODE status = 0;
  // Only the leading 28 bytes of the record go in, since a container identifier ends before the
  // name.
  LPUNKNOWN container =
      OpenEntry(std::string(reinterpret_cast<const char*>(&id), book::kContainerIdSize), &type, &status);
  EXPECT_EQ(status, S_OK);
  EXPECT_EQ(type, static_cast<ULONG>(MAPI_ABCONT));
  return static_cast<LPABCONT>(container);
}

LPUNKNOWN BookFixture::OpenEntry(const std::string& id, ULONG* type, SCODE* status, ULONG flags) {
  LPUNKNOWN object = nullptr;
  // A copy, because the entry identifier is passed through a pointer to non-const data.
  std::string bytes = id;
  *status = provider->OpenEntry(logon, static_cast<ULONG>(bytes.size()), reinterpret_cast<LPENTRYID>(&bytes[0]),
                                nullptr, flags, type, &object);
  return object;
}

SCODE BookFixture::AddUser(LPABCONT root, const std::string& name, const std::string& address, ULONG createFlags) {
  // The empty mail-user record is the template that CreateEntry takes for a new user.
  std::string templateId = Record("", "");
  LPMAPIPROP user = nullptr;
  SCODE sc = root->CreateEntry(static_cast<ULONG>(templateId.size()), reinterpret_cast<LPENTRYID>(&templateId[0]),
                               createFlags, &user);
  // Nothing was made in this case, so there is no user to release.
  if (sc != S_OK) return sc;
  std::string nameText = name, addressText = address;
  SPropValue values[2] = {};
  values[0].ulPropTag = PR_DISPLAY_NAME;
  values[0].Value.lpszA = &nameText[0];
  values[1].ulPropTag = PR_EMAIL_ADDRESS;
  values[1].Value.lpszA = &addressText[0];
  sc = user->SetProps(2, values, nullptr);
  if (sc != S_OK) {
    user->Release();
    return sc;
  }
  return user->SaveChanges(0);
}

// Leaves the table with these two columns and its position past the rows read. A caller that wants
// other columns or the first row must set them again, and at most 1000 rows come back.
std::vector<std::string> BookFixture::Rows(LPMAPITABLE table) {
  SizedSPropTagArray<2> columns = {2, {PR_DISPLAY_NAME, PR_EMAIL_ADDRESS}};
  table->SetColumns(columns.get(), 0);
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  LPSRowSet rows = nullptr;
  std::vector<std::string> texts;
  if (MapiFailed(table->QueryRows(1000, 0, &rows)) || rows == nullptr) {
    if (rows != nullptr) mapicom::Free(rows);
    return texts;
  }
  for (ULONG i = 0; i < rows->cRows; ++i) {
    const SPropValue* values = rows->aRow[i].lpProps;
    // The column order set above fixes the places: 0 is the name, 1 the address.
    texts.push_back(std::string(values[0].Value.lpszA) + "|" + values[1].Value.lpszA);
    mapicom::Free(rows->aRow[i].lpProps);
  }
  mapicom::Free(rows);
  return texts;
}
