/*
 * Builds a program folder for one test, loads the applet from it and removes it afterwards. SetUp
 * fills the folder before it loads the applet and looks up its two exports; the helpers then work
 * on the files in that folder, mostly through the Windows profile functions. MakeUser and the
 * password check go through the same profile code that the tests' dialogs are checked against.
 */
#include "applet_folder.h"

#include <cpl.h>

#include <fstream>
#include <iterator>

#include "profile_password.h"
#include "user_creation.h"

namespace {

// The step through void (*)() keeps the compiler from warning about a cast between unrelated
// function types. A missing export stays null, which SetUp asserts on.
template <class Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

void AppletFolder::SetUp() {
  char temp[MAX_PATH];
  GetCurrentDirectoryA(sizeof temp, temp);
  current_ = temp;
  GetTempPathA(sizeof temp, temp);
  // A free name of eight characters: Wine reuses process ids, so a folder of that name may still be there.
  DWORD seed = GetCurrentProcessId() * 2654435761u ^ GetTickCount();
  for (int attempt = 0;; ++attempt) {
    char name[16];
    // The low 24 bits print as six hex digits, which with "PF" make the eight characters; each
    // attempt shifts the number, so a taken name is not tried again at once.
    wsprintfA(name, "PF%06X", (seed + attempt * 40503u) & 0xFFFFFF);
    program_ = std::string(temp) + name + "\\";
    if (CreateDirectoryA(program_.c_str(), nullptr)) break;
    ASSERT_LT(attempt, 100) << program_;
  }
  for (const char* file : {"PROFCPL.CPL", "SKELETON.PRF", "CVSTORE.DLL", "BOOK.DLL", "XPORT.DLL", "TCPLINK.DLL",
                           "POP3.DLL", "MAPI.DLL", "MAPISP.EXE", "MAPIDUMP.EXE", "MAKEUSER.EXE"})
    ASSERT_TRUE(CopyFileA((std::string(CORVAN_BIN_DIR) + "/" + file).c_str(), Path(file).c_str(), FALSE)) << file;
  for (const char* file : {"TESTBOOK.DLL", "TESTXP.DLL", "TESTNOXP.DLL", "TESTMOD.DLL"})
    ASSERT_TRUE(CopyFileA((std::string(CORVAN_TEST_DIR) + "/" + file).c_str(), Path(file).c_str(), FALSE)) << file;
  WriteBytes(UsersFile(), "");
  // The test book, which records its Setup calls, stands in for the suite's address book provider.
  Set(Skeleton(), "AddressBooks", "NumberOfAddressBooks", "1");
  Set(Skeleton(), "AddressBooks", "AddressBook1", "TestBook");
  Set(Skeleton(), "TestBook", "DLLName", "TESTBOOK.DLL");
  Set(Skeleton(), "TestBook", "DisplayName", "Test Address Book");

  applet_ = LoadLibraryA(Path("PROFCPL.CPL").c_str());
  ASSERT_NE(applet_, nullptr);
  cplApplet_ = Export<decltype(cplApplet_)>(applet_, "CPlApplet");
  setDetails_ = Export<decltype(setDetails_)>(applet_, "SetDetails");
  ASSERT_NE(cplApplet_, nullptr);
  ASSERT_NE(setDetails_, nullptr);
}

// Runs even when SetUp stopped early, hence the test of applet_. The order matters: Windows does
// not remove a process's current directory or the file of a loaded module, so both are let go
// before the folder is deleted.
void AppletFolder::TearDown() {
  SetCurrentDirectoryA(current_.c_str());
  if (applet_) FreeLibrary(applet_);
  system(("cmd /c rmdir /s /q \"" + program_ + "\"").c_str());
}

std::string AppletFolder::Path(const std::string& name) const {
  return name.empty() ? program_.substr(0, program_.size() - 1) : program_ + name;
}

void AppletFolder::Set(const std::string& file, const char* section, const char* key, const std::string& value) {
  WritePrivateProfileStringA(section, key, value.c_str(), file.c_str());
  // A call with all three names null flushes the cached file, so that code reading its bytes
  // directly, such as ReadBytes, sees the change.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
}

std::string AppletFolder::Get(const std::string& file, const char* section, const char* key) {
  char value[1024];
  // The default tells a missing key, "(none)", from an empty value, "".
  GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, file.c_str());
  return value;
}

std::string AppletFolder::ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void AppletFolder::WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The digest comes last because it covers the finished profile; a test that changes the profile
// later has to set the password again. An empty password still gets a digest, a null one does not.
std::string AppletFolder::MakeUser(const std::string& login, const std::string& directory, const char* password) {
  CreateDirectoryA(Path(directory).c_str(), nullptr);
  profile::UsersFile users(UsersFile());
  std::string failure = profile::CreateUser(users, login, Path(directory), Skeleton());
  EXPECT_EQ(failure, "");
  std::string profilePath = users.ProfileIn(Path(directory));
  profile::PasswordFailure passwordFailure;
  if (password) {
    EXPECT_TRUE(profile::SetProfilePassword(profilePath, password, passwordFailure)) << passwordFailure.text;
  }
  return profilePath;
}

bool AppletFolder::PasswordFits(const std::string& profile, const std::string& password) const {
  profile::PasswordFailure failure;
  return profile::CheckProfilePassword(profile, password, failure);
}

// Call it before the profile is made: profiles are copied from the skeleton, so existing ones keep
// their transport.
void AppletFolder::UseTestTransport() const {
  Set(Skeleton(), "Transports", "Transport1", "TestTransport");
  Set(Skeleton(), "TestTransport", "DLLName", "TESTBOOK.DLL");
  Set(Skeleton(), "TestTransport", "DisplayName", "Test Transport");
}

// The dialogs run inside this call, so a test prepares its script of answers first.
void AppletFolder::DoubleClick() const { EXPECT_EQ(cplApplet_(GetDesktopWindow(), CPL_DBLCLK, 0, 0), 0); }
