// The logon dialog under the Control Panel's double click: a new user made, a missing profile made
// again, a wrong password, and the questions that end or keep the dialog.
#include "profcpl_resource.h"
#include "applet_folder.h"
#include "modal.h"

namespace {

using LogonTest = AppletFolder;

std::string CurrentDirectory() {
  char current[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof current, current);
  return current;
}

TEST_F(LogonTest, ANewUserIsMadeInADirectoryCreatedForItAndConfiguredFromTheProgramDirectory) {
  UseTestTransport();
  // The Control Panel's current directory is on another drive than the program folder.
  ASSERT_TRUE(SetCurrentDirectoryA("Z:\\"));
  std::string directory = Path("ANN");
  modal::Script script;
  // Enter in the name field moves on to the password without looking the name up.
  script.Dialog(IDD_LOGON).Set(IDC_LOGON_NAME, "ann").Set(IDC_LOGON_PASSWORD, "pw12").Press(IDOK);
  script.Dialog(IDD_LOGON).Press(IDOK);
  script.Box("Profile details for \"ann\" not found.\nCreate a new User ?").Press(IDYES);
  script.Dialog(IDD_NEW_USER).Set(IDC_NEW_USER_DIRECTORY, directory).Press(IDOK);
  script.Box("\"" + directory + " Doesn't exist.\nDo you want to create it ?").Press(IDYES);
  script.Dialog(IDD_CONFIGURE).Press(IDC_STORE_SETUP);
  script.Dialog(IDD_CONFIGURE).Press(IDC_TRANSPORT_SETUP);
  script.Dialog(IDD_CONFIGURE).Press(IDC_BOOK_SETUP);
  script.Dialog(IDD_CONFIGURE).Focus(IDOK).Press(IDOK);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(CurrentDirectory(), "Z:\\");

  EXPECT_EQ(Get(UsersFile(), "Users", "ann"), directory);
  std::string profile = directory + "\\user.prf";
  EXPECT_TRUE(PasswordFits(profile, "pw12"));
  EXPECT_EQ(Get(profile, "LocalStore", "Directory"), directory + "\\STORE");
  EXPECT_EQ(Get(profile, "MessageStores", "Default"), "LocalStore");
  EXPECT_EQ(Get(profile, "TestBook", "SetUpBy"), "ann");
  EXPECT_EQ(Get(profile, "TestTransport", "SetUpBy"), "ann");
  // The providers' Setup ran with the program directory as the current one.
  EXPECT_EQ(lstrcmpiA(Get(profile, "TestBook", "SetUpIn").c_str(), Path().c_str()), 0)
      << Get(profile, "TestBook", "SetUpIn");
}

TEST_F(LogonTest, TheNewUserQuestionCutsTheNameAndItsAnswersEndOrKeepTheDialog) {
  std::string longName(60, 'n');
  longName.replace(40, 1, "X");
  modal::Script script;
  script.Dialog(IDD_LOGON).Set(IDC_LOGON_NAME, longName).Focus(IDOK).Press(IDOK);
  script.Box("Profile details for \"" + longName.substr(0, 40) + "\" not found.").Press(IDNO);
  // No empties both fields and goes back to the name, where Enter moves on; then the empty name is refused.
  script.Dialog(IDD_LOGON).Press(IDOK);
  script.Dialog(IDD_LOGON).Press(IDOK);
  script.Box("Please enter your login name.").Press(IDOK);
  script.Dialog(IDD_LOGON).Set(IDC_LOGON_NAME, "zed").Focus(IDOK).Press(IDOK);
  script.Box("Profile details for \"zed\" not found.").Press(IDCANCEL);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(ReadBytes(UsersFile()), "");
}

TEST_F(LogonTest, AWrongPasswordClearsOnlyThePassword) {
  std::string profile = MakeUser("bob", "BOB", "");
  modal::Script script;
  script.Dialog(IDD_LOGON).Set(IDC_LOGON_NAME, "bob").Set(IDC_LOGON_PASSWORD, "wrong").Focus(IDOK).Press(IDOK);
  script.Box("Login Incorrect, Please try again").Press(IDOK);
  // The password field is empty now (the profile's password is the empty one) and the name stays.
  script.Dialog(IDD_LOGON).Press(IDOK);
  script.Dialog(IDD_CONFIGURE).Press(IDCANCEL);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(PasswordFits(profile, ""));
}

TEST_F(LogonTest, ADeletedProfileIsMadeAgainAndOpensWithoutAPasswordCheck) {
  UseTestTransport();
  std::string profile = MakeUser("cy", "CY", "old1");
  ASSERT_TRUE(DeleteFileA(profile.c_str()));
  modal::Script script;
  script.Dialog(IDD_LOGON).Set(IDC_LOGON_NAME, "cy").Set(IDC_LOGON_PASSWORD, "new1").Focus(IDOK).Press(IDOK);
  script.Box("\"" + profile + "\" Doesn't exist.\nDo you want to create it ?").Press(IDYES);
  // A new profile closes with OK only once each kind of provider is set up; Cancel writes the digest.
  script.Dialog(IDD_CONFIGURE).Press(IDC_TRANSPORT_SETUP);
  script.Dialog(IDD_CONFIGURE).Press(IDC_BOOK_SETUP);
  script.Dialog(IDD_CONFIGURE).Focus(IDOK).Press(IDOK);
  script.Box("The Message Store has not been configured.").Press(IDOK);
  script.Dialog(IDD_CONFIGURE).Press(IDCANCEL);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(PasswordFits(profile, "new1"));
  EXPECT_EQ(Get(profile, "TestBook", "SetUpBy"), "cy");
}

TEST_F(LogonTest, AReadOnlyProfileIsReportedAndRefusedUntouched) {
  std::string profile = MakeUser("dee", "DEE", "pw");
  std::string before = ReadBytes(profile);
  ASSERT_TRUE(SetFileAttributesA(profile.c_str(), FILE_ATTRIBUTE_READONLY));
  modal::Script script;
  script.Dialog(IDD_LOGON).Set(IDC_LOGON_NAME, "dee").Set(IDC_LOGON_PASSWORD, "pw").Focus(IDOK).Press(IDOK);
  script.Box("Unable to access profile \"" + profile + "\", ").Press(IDOK);
  script.Box("Login Incorrect, Please try again").Press(IDOK);
  script.Dialog(IDD_LOGON).Press(IDCANCEL);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  SetFileAttributesA(profile.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadBytes(profile), before);
}

}  // namespace
