// The network library's Setup box against the installed Windows Sockets stack.
#include <gtest/gtest.h>

#include <memory>

#include "modal.h"
#include "transport_harness.h"

namespace {

class NetworkSetupTest : public TestModuleSessionTest {
 protected:
  void SetUp() override {
    TestModuleSessionTest::SetUp();
    LogOn();
    if (HasFatalFailure()) return;
    setup = ExportAs<ModuleSetupProc>(GetProcAddress(GetModuleHandleA("TCPLINK.DLL"), "Setup"));
    ASSERT_NE(setup, nullptr);
  }

  void RunSetup(int answer) {
    modal::Script script;
    script.Box("Winsock Version=1.1, Winsock HighVersion=").Press(answer);
    setup("ann", "TestNet", profile.path().c_str(), ReceptionControl()->support->m_pApp, nullptr);
    EXPECT_EQ(script.Remaining(), "");
  }

  ModuleSetupProc setup = nullptr;
};

TEST_F(NetworkSetupTest, ShowsTheStackAndStoresTheTracingAnswer) {
  RunSetup(IDYES);
  EXPECT_EQ(profile.Get("TestNet", "EnableLogging"), "1");
  RunSetup(IDNO);
  EXPECT_EQ(profile.Get("TestNet", "EnableLogging"), "0");
  RunSetup(IDCANCEL);
  EXPECT_EQ(profile.Get("TestNet", "EnableLogging"), "0");
}

TEST_F(NetworkSetupTest, NamesTheLibraryItLoaded) {
  char system[MAX_PATH];
  GetSystemDirectoryA(system, sizeof system);
  modal::Script script;
  script.Box(std::string("Path: ") + system + "\\WSOCK32.DLL").Press(IDCANCEL);
  setup("ann", "TestNet", profile.path().c_str(), ReceptionControl()->support->m_pApp, nullptr);
  EXPECT_EQ(script.Remaining(), "");
}

}  // namespace
