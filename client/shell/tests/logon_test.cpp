// Every way the logon can fail, each with its own box, and the program ending with nothing left open.
#include "client_program.h"

namespace {

// One way to fail: how the client is started, what is broken beforehand, and the box that must
// follow. The name becomes the last part of the test's name, so it may hold only letters, digits
// and underscores.
struct LogonFailure {
  const char* name;
  const char* commandLine;
  const char* mapiLibrary;  // a test MAPI.DLL, or null for the real one, or "" for none at all
  const char* fault;        // CORVAN_TEST_MAPI_FAULT
  bool cancelDialog;
  bool missingAddressBook;
  const char* box;
  UINT type;
};

// Failures of the library, the logon and the address book show the stop icon. The three rows that
// fail in OpenProfileSection differ only in the code they inject, and each code has its own text
// with the exclamation icon.
const LogonFailure kFailures[] = {
    {"NoLibrary", "/n anne", "", nullptr, false, false, "Unable to Load MAPI", MB_ICONSTOP},
    {"NoResolveName", "/n anne", "NORESOLVE.DLL", nullptr, false, false, "Unable to Load MAPI", MB_ICONSTOP},
    {"WrongPassword", "/n anne /p wrong", nullptr, nullptr, false, false, "Unable to Logon to MAPI", MB_ICONSTOP},
    {"UnknownProfile", "/n nobody", nullptr, nullptr, false, false, "Unable to Logon to MAPI", MB_ICONSTOP},
    {"DialogCancelled", "", nullptr, nullptr, true, false, "Unable to Logon to MAPI", MB_ICONSTOP},
    {"AddressBook", "/n anne", nullptr, nullptr, false, true, "Unable to Open Address Book", MB_ICONSTOP},
    {"ProfileNotFound", "/n anne", "FAULTYMAPI.DLL", "OpenProfileSection=0x8004010F", false, false,
     "User Profile Not found", MB_ICONEXCLAMATION},
    {"ProfileNoAccess", "/n anne", "FAULTYMAPI.DLL", "OpenProfileSection=0x80040101", false, false,
     "No access to User Profile", MB_ICONEXCLAMATION},
    {"ProfileOtherError", "/n anne", "FAULTYMAPI.DLL", "OpenProfileSection=0x80004005", false, false,
     "Error opening User Profile", MB_ICONEXCLAMATION},
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const LogonFailure& failure, std::ostream* out) { *out << failure.name; }

class Logon : public ClientProgram, public testing::WithParamInterface<LogonFailure> {};

TEST_P(Logon, FailsWithItsBoxAndEndsTheProgram) {
  const LogonFailure& f = GetParam();
  // The null test comes first because the second half reads the string. "" deletes the library,
  // "NORESOLVE.DLL" goes on to replace it, and null passes both branches and keeps the real one.
  if (f.mapiLibrary && !*f.mapiLibrary) {
    ASSERT_TRUE(DeleteFileA((folder_ + "MAPI.DLL").c_str()));
  } else if (f.mapiLibrary) {
    UseTestMapi(f.mapiLibrary);
  }
  // A null value removes the variable, so rows without a fault run with none set.
  SetEnvironmentVariableA("CORVAN_TEST_MAPI_FAULT", f.fault);
  if (std::string(f.commandLine).find("/p") != std::string::npos) {
    // The user is made again, now with the password "right", so that "/p wrong" has something to
    // fail against. The transport count is written after it, to hold whatever MakeUser writes.
    ASSERT_NE(programs_->MakeUser("anne", "right"), "");
    ProfileKey("Transports", "NumberOfTransports", "0");
  }
  if (f.missingAddressBook) {
    // The profile leads to the failure in steps: one address book, whose section is Book, whose
    // DLL is a file that does not exist.
    ProfileKey("AddressBooks", "NumberOfAddressBooks", "1");
    ProfileKey("AddressBooks", "AddressBook1", "Book");
    ProfileKey("Book", "DLLName", "MISSING.DLL");
  }
  modal::Script script;
  // An empty command line names no profile, so MAPI's dialog comes before the failure box.
  if (f.cancelDialog) script.Dialog(100).Press(IDCANCEL);
  script.Box(f.box).Caption("Mail Corvan").Type(f.type).Press(IDOK);
  EXPECT_FALSE(Start(f.commandLine));
  EXPECT_EQ(TheMainWindow, nullptr);
  EXPECT_EQ(MapiSession, nullptr);
  EXPECT_EQ(MapiAddressBook, nullptr);
  // TearDown calls Close only when there is a main window, and here there is none, so the test
  // ends the application itself before it looks at the library.
  ShellApp().ExitInstance();
  EXPECT_FALSE(MapiDllLoaded());
  EXPECT_EQ(script.Remaining(), "");
  // The variable belongs to the whole process and would otherwise reach the next test.
  SetEnvironmentVariableA("CORVAN_TEST_MAPI_FAULT", nullptr);
}

INSTANTIATE_TEST_SUITE_P(Failures, Logon, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<LogonFailure>& info) { return info.param.name; });

}  // namespace
