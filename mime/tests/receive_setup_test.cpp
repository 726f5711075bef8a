// The MIME receive setup dialog driven through the modal seam, over a real profile file.
#include "modal.h"
#include "receive_setup.h"
#include "receive_setup_ids.h"
#include "test_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace mime {

namespace {

// MFC expects one application object per process, built before any window code runs, hence the
// global below.
class CSetupApp : public CWinApp {
 public:
  CSetupApp() : CWinApp("setup test") {}
};
CSetupApp theApp;

class ReceiveSetup : public testing::Test {
 protected:
  void SetUp() override {
    // The application outlives the single tests, so it is initialised only while it has no
    // instance handle.
    if (theApp.m_hInstance == nullptr) theApp.InitModule(GetModuleHandleA(nullptr), "", SW_SHOWNORMAL);
    // Kept in a member because the application stores only the pointer, which must stay valid
    // while the test runs.
    help_ = directory_.Path() + "\\MAIL.HLP";
    theApp.m_pszHelpFilePath = help_.c_str();
  }
  std::string Key(const char* key) const {
    char value[512];
    // The default text tells a missing key from one that is present but empty.
    GetPrivateProfileStringA("POP3", key, "<absent>", value, sizeof value, profile_.c_str());
    return value;
  }
  void Write(const char* key, const std::string& value) const {
    WritePrivateProfileStringA("POP3", key, value.c_str(), profile_.c_str());
  }

  TestDirectory directory_{"ms"};  // 8.3 names all along the path
  // Initialised from directory_, which therefore has to be declared before it.
  std::string profile_ = directory_.Path() + "\\MAIL.INI";
  std::string help_;
};

TEST_F(ReceiveSetup, FirstRunWritesTheSystemFileEvenOnCancel) {
  modal::Script script;
  // The script queues the expected dialogs and the answers to them. An empty Remaining()
  // afterwards proves that each one really appeared.
  script.Dialog(IDD_MIME_RECEIVE_SETUP).Press(IDCANCEL);
  EXPECT_EQ(RunMimeReceiveSetup(profile_, "POP3", nullptr), 0);
  EXPECT_EQ(script.Remaining(), "");
  // Both keys are written although the dialog was cancelled. The warning flags are missing because
  // only OK stores the dialog's own settings.
  EXPECT_EQ(Key("MIME_NewSetup"), "0");
  EXPECT_EQ(Key("MIME_SystemDefaultsFile"), directory_.Path() + "\\RECV.PRF");
  EXPECT_EQ(Key("MIME_WarningFlags"), "<absent>");
}

TEST_F(ReceiveSetup, OkWritesTheKeys) {
  std::string user = directory_.Path() + "\\USER.CFG";
  // The files must exist, or the run would bring up a warning box that this script does not
  // expect.
  std::ofstream(user) << "\r\n";
  std::string system = directory_.Path() + "\\RECV.PRF";
  std::ofstream(system) << "\r\n";
  // Marks the first run as done, so that the setup keeps the system file named below.
  Write("MIME_NewSetup", "0");
  Write("MIME_SystemDefaultsFile", system);
  modal::Script script;
  script.Dialog(IDD_MIME_RECEIVE_SETUP).Set(IDC_MIME_USER_FILE, user).Set(IDC_MIME_TABLE_ORDER, "1").Press(IDOK);
  EXPECT_EQ(RunMimeReceiveSetup(profile_, "POP3", nullptr), 1);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Key("MIME_UserDefaultsFile"), user);
  EXPECT_EQ(Key("MIME_ChooseAlternsUsingTableOrder"), "yes");
  EXPECT_EQ(Key("MIME_WarningFlags"), "0xffff");

  // This run starts from the keys the previous one wrote. Switching off the nonconformity warning
  // clears the lowest bit, 0xffff to 0xfffe, and choosing message order turns the table order key
  // to "no".
  script.Dialog(IDD_MIME_RECEIVE_SETUP).Set(IDC_MIME_NONCONFORMITY, "0").Set(IDC_MIME_MESSAGE_ORDER, "1").Press(IDOK);
  EXPECT_EQ(RunMimeReceiveSetup(profile_, "POP3", nullptr), 1);
  EXPECT_EQ(Key("MIME_WarningFlags"), "0xfffe");
  EXPECT_EQ(Key("MIME_ChooseAlternsUsingTableOrder"), "no");
}

TEST_F(ReceiveSetup, BadNamesKeepTheDialogOpen) {
  Write("MIME_NewSetup", "0");
  // One name for each kind of refusal: two dots, an unusable drive, and 12 characters without a
  // dot.
  struct Case {
    std::string name;
    const char* problem;
  } cases[] = {
      {directory_.Path() + "\\A.B.CFG", "Invalid Extension"},
      {"Q:\\USER.CFG", "Invalid drive"},
      {directory_.Path() + "\\LONGFILENAME", "Name too long"},
  };
  for (const Case& c : cases) {
    modal::Script script;
    script.Dialog(IDD_MIME_RECEIVE_SETUP).Set(IDC_MIME_USER_FILE, c.name).Press(IDOK);
    script.Box(c.problem).Press(IDOK);
    // After the box the dialog is up again within the same run, so it needs a second answer.
    // Cancel then ends the run with 0.
    script.Dialog(IDD_MIME_RECEIVE_SETUP).Press(IDCANCEL);
    EXPECT_EQ(RunMimeReceiveSetup(profile_, "POP3", nullptr), 0) << c.name;
    EXPECT_EQ(script.Remaining(), "") << c.name;
  }
  // Checked after the loop, so it holds for all the refused names together.
  EXPECT_EQ(Key("MIME_UserDefaultsFile"), "<absent>");
}

TEST_F(ReceiveSetup, AbsentFileIsWrittenWithAWarning) {
  Write("MIME_NewSetup", "0");
  Write("MIME_SystemDefaultsFile", "");
  std::string user = directory_.Path() + "\\ABSENT.CFG";
  modal::Script script;
  script.Dialog(IDD_MIME_RECEIVE_SETUP).Set(IDC_MIME_USER_FILE, user).Press(IDOK);
  // Only a warning: once it is answered the run still returns 1 and stores the name. The empty
  // system file name brings no box of its own.
  script.Box("The specified user configuration file does not exist, or you do not have sufficient read access to it.")
      .Press(IDOK);
  EXPECT_EQ(RunMimeReceiveSetup(profile_, "POP3", nullptr), 1);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(Key("MIME_UserDefaultsFile"), user);
}

}  // namespace

}  // namespace mime
