// SMTP.DLL's Setup and SetDetails as the transport's setup dialog and SetDetails call them: the library loaded
// on its own, the dialog answered by the modal seam's script.
#include <gtest/gtest.h>

#include "../win/smtp_resource.h"
#include "modal.h"
#include "transport_harness.h"

namespace {

constexpr const char* kSection = "SMTP";

class SmtpSetupTest : public ::testing::Test {
 protected:
  // The exports are looked up by their plain names. A failed ASSERT ends SetUp, and gtest then
  // skips the test body, so no test calls through a null pointer.
  void SetUp() override {
    library = LoadLibraryA((BinDirectory() + "SMTP.DLL").c_str());
    ASSERT_NE(library, nullptr);
    setup = ExportAs<ModuleSetupProc>(GetProcAddress(library, "Setup"));
    setDetails = ExportAs<DeliverySetDetailsProc>(GetProcAddress(library, "SetDetails"));
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setDetails, nullptr);
    ASSERT_NE(GetProcAddress(library, "ConstructDelivery"), nullptr);
  }
  void TearDown() override { FreeLibrary(library); }

  TestProfile profile;
  HMODULE library = nullptr;
  ModuleSetupProc setup = nullptr;
  DeliverySetDetailsProc setDetails = nullptr;
};

TEST_F(SmtpSetupTest, TheDialogEditsTheMailServer) {
  modal::Script script;
  script.Dialog(IDD_SMTP_SETUP).Set(IDC_SMTP_HOST, "mail.example.test").Press(IDOK);
  // Setup runs the dialog modally and returns once it has closed, so the script has to be complete
  // before this call.
  setup("ann", kSection, profile.path().c_str(), nullptr, nullptr);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(profile.Get(kSection, "HostName"), "mail.example.test");
}

TEST_F(SmtpSetupTest, ANameThatIsNoHostIsRefusedAndCancelWritesNothing) {
  modal::Script script;
  // The angle brackets alone get this name refused: OnOK turns down a host with '@', '<' or '>'
  // whatever SmtpPath makes of the space.
  script.Dialog(IDD_SMTP_SETUP).Set(IDC_SMTP_HOST, "mail server<x>").Press(IDOK);
  script.Box("Please enter the name or address of the mail server.").Press(IDOK);
  // The dialog stays open on the refusal: Cancel ends it.
  script.Dialog(IDD_SMTP_SETUP).Press(IDCANCEL);
  setup("ann", kSection, profile.path().c_str(), nullptr, nullptr);
  EXPECT_EQ(profile.Get(kSection, "HostName"), "(none)");
}

TEST_F(SmtpSetupTest, SetDetailsWritesTheHostItIsGiven) {
  setDetails("ann", kSection, profile.path().c_str(), nullptr, nullptr,
             reinterpret_cast<DWORD_PTR>("smtp.example.test"));
  EXPECT_EQ(profile.Get(kSection, "HostName"), "smtp.example.test");
  // A value of 0 arrives as a null host name. SetDetails returns on it before it touches the
  // profile, so the host written by the first call must still be there.
  setDetails("ann", kSection, profile.path().c_str(), nullptr, nullptr, 0);
  EXPECT_EQ(profile.Get(kSection, "HostName"), "smtp.example.test");
}

}  // namespace
