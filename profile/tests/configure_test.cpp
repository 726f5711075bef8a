// The configuration dialog of an existing profile: Enter and OK, the password change, the lists with
// their display names and key numbers, the default store, and providers that cannot be set up.
#include "profcpl_resource.h"
#include "applet_folder.h"
#include "modal.h"
#include "profile_password.h"

namespace {

class ConfigureTest : public AppletFolder {
 protected:
  void SetUp() override {
    AppletFolder::SetUp();
    if (HasFatalFailure()) return;
    profile_ = MakeUser("ann", "ANN", "pw");
  }
  void LogOn(modal::Script& script) {
    script.Dialog(IDD_LOGON).Set(IDC_LOGON_NAME, "ann").Set(IDC_LOGON_PASSWORD, "pw").Focus(IDOK).Press(IDOK);
  }
  // Changes the profile as an editor would, and seals it again with its password.
  void Edit(const char* section, const char* key, const char* value) {
    Set(profile_, section, key, value);
    profile::PasswordFailure failure;
    ASSERT_TRUE(profile::SetProfilePassword(profile_, "pw", failure));
  }
  std::string profile_;
};

TEST_F(ConfigureTest, EnterInThePasswordMovesOnAndAnUnchangedPasswordNeedsNoValidation) {
  modal::Script script;
  LogOn(script);
  script.Dialog(IDD_CONFIGURE).Focus(IDC_PASSWORD).Press(IDOK);
  script.Dialog(IDD_CONFIGURE).Focus(IDOK).Press(IDOK);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(PasswordFits(profile_, "pw"));
}

TEST_F(ConfigureTest, AChangedPasswordIsTypedTwiceBeforeItSealsTheProfile) {
  modal::Script script;
  LogOn(script);
  script.Dialog(IDD_CONFIGURE).Set(IDC_PASSWORD, "new1").Focus(IDOK).Press(IDOK);
  script.Dialog(IDD_PASSWORD_VALIDATION).Set(IDC_VALIDATION_PASSWORD, "nwe1").Press(IDOK);
  script.Box("Password incorrect, please try again").Press(IDOK);
  script.Dialog(IDD_PASSWORD_VALIDATION).Press(IDCANCEL);
  // Cancelled validation keeps the dialog open; the second try matches.
  script.Dialog(IDD_CONFIGURE).Focus(IDOK).Press(IDOK);
  script.Dialog(IDD_PASSWORD_VALIDATION).Set(IDC_VALIDATION_PASSWORD, "new1").Press(IDOK);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(PasswordFits(profile_, "new1"));
  EXPECT_FALSE(PasswordFits(profile_, "pw"));
}

TEST_F(ConfigureTest, ListsShowDisplayNamesOrSectionNamesAndSetupUsesTheItemsOwnKey) {
  Edit("Transports", "NumberOfTransports", "2");
  Edit("Transports", "Transport1", "");
  Edit("Transports", "Transport2", "Second");
  Edit("Second", "DLLName", "TESTBOOK.DLL");  // no DisplayName
  Edit("MessageStores", "NumberOfMessageStores", "4");
  Edit("MessageStores", "MessageStore2", "Missing");
  Edit("Missing", "DLLName", "MISSING.DLL");
  Edit("Missing", "DisplayName", "Missing Store");
  Edit("MessageStores", "MessageStore3", "NoSetup");
  Edit("NoSetup", "DLLName", "TESTNOXP.DLL");
  Edit("MessageStores", "MessageStore4", "Elsewhere");
  Edit("Elsewhere", "DLLName", "..\\PROFILE\\TESTBOOK.DLL");
  modal::Script script;
  LogOn(script);
  script.Dialog(IDD_CONFIGURE).Set(IDC_TRANSPORT_LIST, "Second").Press(IDC_TRANSPORT_SETUP);
  script.Dialog(IDD_CONFIGURE).Set(IDC_STORE_LIST, "Missing Store").Press(IDC_STORE_SETUP);
  script.Box("Unable to Load Module \"MISSING.DLL\"").Press(IDOK);
  script.Dialog(IDD_CONFIGURE).Set(IDC_STORE_LIST, "NoSetup").Press(IDC_STORE_SETUP);
  script.Box("Unable to Find Setup Function in Module \"TESTNOXP.DLL\"").Press(IDOK);
  // A library name with a path never reaches the loader.
  script.Dialog(IDD_CONFIGURE).Set(IDC_STORE_LIST, "Elsewhere").Press(IDC_STORE_SETUP);
  script.Box("Unable to Load Module \"..\\PROFILE\\TESTBOOK.DLL\"").Press(IDOK);
  script.Dialog(IDD_CONFIGURE).Set(IDC_STORE_LIST, "NoSetup").Press(IDC_SET_DEFAULT);
  script.Dialog(IDD_CONFIGURE).Focus(IDOK).Press(IDOK);
  DoubleClick();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Get(profile_, "Second", "SetUpBy"), "ann");
  EXPECT_EQ(Get(profile_, "MessageStores", "Default"), "NoSetup");
  EXPECT_TRUE(PasswordFits(profile_, "pw"));
}

}  // namespace
