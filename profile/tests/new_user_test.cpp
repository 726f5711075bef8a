// The new-user dialog: the directory made full and checked, a profile already there overwritten only
// after the question, and a profile of another user taken over only with its password.
#include "profcpl_resource.h"
#include "applet_folder.h"
#include "modal.h"

namespace {

class NewUserTest : public AppletFolder {
 protected:
  // The logon of a login that is not listed, up to the new-user dialog.
  void AskForNewUser(modal::Script& script, const std::string& login, const std::string& password) {
    script.Dialog(IDD_LOGON).Set(IDC_LOGON_NAME, login).Set(IDC_LOGON_PASSWORD, password).Focus(IDOK).Press(IDOK);
    script.Box("Profile details for \"" + login + "\" not found.").Press(IDYES);
  }
  void UseDirectory(modal::Script& script, const std::string& directory) {
    script.Dialog(IDD_NEW_USER).Set(IDC_NEW_USER_DIRECTORY, directory).Press(IDOK);
    script.Box("\"" + directory + "\"\nAlready exists. Still use it ?").Press(IDYES);
    script.Box("Are you sure you want to overwite them ?").Press(IDYES);
  }
  // The new user given up: the new-user dialog, then the logon dialog, cancelled.
  void GiveUp(modal::Script& script) {
    script.Dialog(IDD_NEW_USER).Press(IDCANCEL);
    script.Dialog(IDD_LOGON).Press(IDCANCEL);
  }
};

TEST_F(NewUserTest, AProfileAlreadyInTheDirectoryIsOverwrittenOnceTheQuestionsAreAnswered) {
  std::string directory = Path("OLD");
  CreateDirectoryA(directory.c_str(), nullptr);
  WriteBytes(directory + "\\USER.PRF", "[Left]\r\nBy=someone\r\n");
  modal::Script script;
  AskForNewUser(script, "eve", "pw");
  UseDirectory(script, directory);
  script.Dialog(IDD_CONFIGURE).Press(IDCANCEL);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Get(UsersFile(), "Users", "eve"), directory);
  EXPECT_EQ(Get(directory + "\\user.prf", "Left", "By"), "(none)");
  EXPECT_TRUE(PasswordFits(directory + "\\user.prf", "pw"));
}

TEST_F(NewUserTest, AnotherUsersProfileIsTakenOverOnlyWithItsPassword) {
  std::string profile = MakeUser("bob", "BOB", "secret");
  std::string bobs = ReadBytes(profile);
  modal::Script script;
  AskForNewUser(script, "mallory", "guess");
  UseDirectory(script, Path("BOB"));
  script.Box("belong to the user \"bob\".").Press(IDOK);
  GiveUp(script);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(ReadBytes(profile), bobs);
  EXPECT_EQ(Get(UsersFile(), "Users", "mallory"), "(none)");

  // An unlisted profile with a digest is guarded all the same; its password opens it.
  WriteBytes(UsersFile(), "");
  modal::Script again;
  AskForNewUser(again, "mallory", "guess");
  UseDirectory(again, Path("BOB"));
  again.Box("belong to another user.").Press(IDOK);
  again.Dialog(IDD_NEW_USER).Press(IDCANCEL);
  again.Dialog(IDD_LOGON).Set(IDC_LOGON_PASSWORD, "secret").Set(IDC_LOGON_NAME, "mallory").Focus(IDOK).Press(IDOK);
  again.Box("Profile details for \"mallory\" not found.").Press(IDYES);
  UseDirectory(again, Path("BOB"));
  again.Dialog(IDD_CONFIGURE).Press(IDCANCEL);
  DoubleClick();
  EXPECT_EQ(again.Remaining(), "");
  EXPECT_EQ(Get(UsersFile(), "Users", "mallory"), Path("BOB"));
  EXPECT_TRUE(PasswordFits(profile, "secret"));
}

TEST_F(NewUserTest, ADriveAloneIsMadeFullAndAnInvalidPathIsRefused) {
  // Under the double click the program directory is the current one.
  std::string current = Path();
  CharUpperBuffA(&current[0], static_cast<DWORD>(current.size()));
  modal::Script script;
  AskForNewUser(script, "fay", "pw");
  script.Dialog(IDD_NEW_USER).Set(IDC_NEW_USER_DIRECTORY, current.substr(0, 2)).Press(IDOK);
  script.Box("\"" + current + "\"\nAlready exists. Still use it ?").Press(IDNO);
  script.Dialog(IDD_NEW_USER).Set(IDC_NEW_USER_DIRECTORY, Path("LONGERNAME")).Press(IDOK);
  script.Box("You have not entered a valid path/filename").Press(IDOK);
  GiveUp(script);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(GetFileAttributesA(Path("LONGERNAME").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
