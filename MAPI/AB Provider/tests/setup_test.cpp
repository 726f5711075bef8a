// The address book's Setup as the profile applet calls it, the dialog answered by the modal seam's script,
// and the directory creation it shares with the applet.
#include <io.h>

#include "../win/book_resource.h"
#include "book_fixture.h"
#include "directory_path.h"
#include "modal.h"

// Setup's signature names CWnd through a pointer, so this declaration is enough; the tests pass a
// null window.
class CWnd;

namespace {

using SetupProc = BOOL(WINAPI*)(const char*, const char*, const char*, CWnd*);

// The read-only attribute, and under Wine, where root writes anyway and directories keep no attribute, the
// Linux side's write permission taken away as well: Wine then reports the directory read-only.
bool MakeReadOnly(const std::string& directory) {
  // This is all that plain Windows needs; the rest of the function up to the loop serves Wine.
  SetFileAttributesA(directory.c_str(), FILE_ATTRIBUTE_READONLY);
  using ToUnix = char*(CDECL*)(const WCHAR*);
  // The lookup gives null where kernel32 has no such export, and the chmod step is then skipped.
  auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix != nullptr) {
    std::wstring wide(directory.begin(), directory.end());
    char* unixName = toUnix(wide.c_str());
    if (unixName == nullptr) return false;
    // Mode 555 leaves read and search permission and takes write away from everyone. The quotes
    // keep a path with spaces as one argument.
    std::string command = "chmod 555 \"" + std::string(unixName) + "\"";
    // The name came from the process heap, so it goes back there and not to free or delete.
    HeapFree(GetProcessHeap(), 0, unixName);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA("Z:\\bin\\chmod", &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
      return false;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  // A Linux process's end is not always seen through its handle: the attribute tells.
  for (int i = 0; i < 100; ++i, Sleep(50))
    if (GetFileAttributesA(directory.c_str()) & FILE_ATTRIBUTE_READONLY) return true;
  // A hundred looks 50 ms apart, about five seconds, went by without the attribute showing.
  return false;
}

class BookSetup : public BookFixture {
 protected:
  void SetUp() override {
    BookFixture::SetUp();
    // Setup is looked up by its export name in the loaded library, so the tests enter where an
    // outside caller would.
    setup = reinterpret_cast<SetupProc>(reinterpret_cast<void*>(GetProcAddress(BookLibrary(), "Setup")));
    // A fatal failure in SetUp keeps the test body from running, so no test calls through a null
    // pointer.
    ASSERT_NE(setup, nullptr);
  }
  // The parameter hides the fixture's profile, which lets a test name another file; Root() still
  // reads the fixture's own.
  BOOL Run(const std::string& profile) { return setup("ann", "Personal", profile.c_str(), nullptr); }
  std::string Root() const {
    char root[MAX_PATH] = "";
    // The default tells a key that was never written from one that was, as the refusal test needs.
    GetPrivateProfileStringA("Personal", "AddressRoot", "<none>", root, sizeof root, profile.c_str());
    return root;
  }
  SetupProc setup = nullptr;
};

TEST_F(BookSetup, TheProfilesOwnDirectoryIsSuggestedAndTakenOnOk) {
  modal::Script script;
  script.Dialog(IDD_BOOK_SETUP).Press(IDOK);
  EXPECT_TRUE(Run(profile));
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Root(), dir);
  // Mode 0 asks just whether the file exists, and 0 is the answer for yes.
  EXPECT_EQ(_access(Container().c_str(), 0), 0);
}

TEST_F(BookSetup, TwoMissingLevelsAreMadeAndAnExistingFileIsKept) {
  std::string two = dir + "\\ONE\\TWO";
  {
    // The inner block ends this script before the second one is made.
    modal::Script script;
    script.Dialog(IDD_BOOK_SETUP).Set(IDC_BOOK_DIRECTORY, two).Press(IDOK);
    EXPECT_TRUE(Run(profile));
    EXPECT_EQ(script.Remaining(), "");
  }
  EXPECT_EQ(Root(), two);
  // A Setup that made 0.abc afresh would lose this record and fail the comparison at the end.
  WriteFile(two + "\\0.abc", Record("Ann", "ann@x"));
  modal::Script script;
  script.Dialog(IDD_BOOK_SETUP).Press(IDOK);  // the root written before is suggested now
  EXPECT_TRUE(Run(profile));
  EXPECT_EQ(ReadFile(two + "\\0.abc"), Record("Ann", "ann@x"));
}

TEST_F(BookSetup, ARelativeNameIsMadeFullUnderTheCurrentDirectory) {
  char previous[MAX_PATH];
  GetCurrentDirectoryA(sizeof previous, previous);
  // The current directory belongs to the whole process, so it is put back before the result is
  // checked. Later tests then start where they expect, and Windows can remove the test directory,
  // which it refuses while a process stands in it.
  SetCurrentDirectoryA(dir.c_str());
  modal::Script script;
  script.Dialog(IDD_BOOK_SETUP).Set(IDC_BOOK_DIRECTORY, "REL").Press(IDOK);
  EXPECT_TRUE(Run(profile));
  SetCurrentDirectoryA(previous);
  EXPECT_EQ(Root(), dir + "\\REL");
}

TEST_F(BookSetup, PathsThatCannotHoldTheBookKeepTheDialogOpen) {
  std::string readOnly = dir + "\\RO";
  CreateDirectoryA(readOnly.c_str(), nullptr);
  // The second case rests on this directory refusing writes, so the test stops here if it could
  // not be arranged.
  ASSERT_TRUE(MakeReadOnly(readOnly));
  // NINECHARS has nine characters, one more than the base of an 8.3 name allows. SUB is a good
  // name whose parent refuses it.
  struct Case {
    std::string typed;
    const char* box;
  } cases[] = {
      {dir + "\\NINECHARS", "Invalid Path"},
      {readOnly + "\\SUB", "Is not Writeable"},
  };
  for (const Case& c : cases) {
    bool invalid = std::string(c.box) == "Invalid Path";
    modal::Script script;
    // One dialog: OK is refused with the boxes, then Cancel.
    script.Dialog(IDD_BOOK_SETUP).Set(IDC_BOOK_DIRECTORY, c.typed).Press(IDOK);
    // The read-only case brings two boxes: the first names the parent RO, not the SUB that was
    // typed, and the second reports the failure as a whole. The invalid name brings one box.
    if (!invalid) script.Box("\"" + readOnly + "\"\nIs not Writeable").Press(IDOK);
    script.Box(invalid ? "Invalid Path" : "Error Creating Address Book With Selected Path").Press(IDOK);
    script.Dialog(IDD_BOOK_SETUP).Press(IDCANCEL);
    EXPECT_FALSE(Run(profile)) << c.typed;
    EXPECT_EQ(script.Remaining(), "") << c.typed;
  }
  // Neither refused path may have reached the profile.
  EXPECT_EQ(Root(), "<none>");
}

TEST_F(BookSetup, AMissingProfileIsReported) {
  modal::Script script;
  // No dialog step is scripted, because the missing file is to be reported before a dialog
  // appears.
  script.Box("Profile not found").Press(IDOK);
  EXPECT_FALSE(Run(dir + "\\NONE.PRF"));
  EXPECT_EQ(script.Remaining(), "");
}

TEST(DirectoryPath, AComponentTheSystemShortensIsRemovedAgain) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  // GetTempPathA ends its result with a backslash, so the name follows directly. The remainder has
  // at most three digits, which keeps the name within eight characters: process 12345 gives
  // bkdir345.
  std::string parent = std::string(temp) + "bkdir" + std::to_string(GetCurrentProcessId() % 1000);
  CreateDirectoryA(parent.c_str(), nullptr);
  modal::Script script;
  script.Box("\"LONGNAMEXY\"\nIs not a valid filename").Press(IDOK);
  // The closing backslash makes LONGNAMEXY a directory to create; without it the last part would
  // be left alone, as with NAME below.
  EXPECT_EQ(mime::CreateDirectoryPath(nullptr, parent + "\\LONGNAMEXY\\", "Address Book Setup"), 0);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(GetFileAttributesA((parent + "\\LONGNAMEXY").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(mime::CreateDirectoryPath(nullptr, parent + "\\SHORT\\NAME", "Address Book Setup"), 1);
  EXPECT_NE(GetFileAttributesA((parent + "\\SHORT").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA((parent + "\\SHORT\\NAME").c_str()), INVALID_FILE_ATTRIBUTES)
      << "the part after the last backslash is no directory";
  std::string file = parent + "\\FILE";
  // Closing the handle at once leaves an empty plain file where the next call needs a directory.
  CloseHandle(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  modal::Script notDirectory;
  notDirectory.Box("\"" + file + "\"\nIs not a directory").Press(IDOK);
  EXPECT_EQ(mime::CreateDirectoryPath(nullptr, file + "\\X\\", "Address Book Setup"), 0);
  // RemoveDirectoryA takes empty directories only, so the file and SHORT go before their parent.
  DeleteFileA(file.c_str());
  RemoveDirectoryA((parent + "\\SHORT").c_str());
  RemoveDirectoryA(parent.c_str());
}

}  // namespace
