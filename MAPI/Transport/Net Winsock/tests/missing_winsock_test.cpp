// The network library where Windows Sockets cannot be had: the provider's folder holds a WSOCK32.DLL that
// is no library at all. (A real library of that name is not usable for this: Wine loads its own instead.)
#include <gtest/gtest.h>

#include <memory>

#include "modal.h"
#include "transport_harness.h"

namespace {

class MissingWinsockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallProvider(&provider, true);
    ResetTestModule();
    profile.UseTestModules();
  }
  void TearDown() override {
    if (session) transport->spi->TransportLogoff(session, 0);
  }

  CXportSupport* LogOn() {
    transport = std::make_unique<Transport>(provider.path() + "XPORT.DLL");
    support = std::make_unique<FakeXPSupport>(profile.path(), TestProfile::kTransportSection);
    EXPECT_EQ(transport->Logon(support.get(), 0, &session), S_OK);
    return ReceptionControl()->support;
  }

  void RunSetup(CXportSupport* xport) {
    auto setup =
        ExportAs<ModuleSetupProc>(GetProcAddress(GetModuleHandleA((provider.path() + "TCPLINK.DLL").c_str()), "Setup"));
    ASSERT_NE(setup, nullptr);
    setup("ann", "TestNet", profile.path().c_str(), xport->m_pApp, nullptr);
  }

  TempFolder provider;
  TestProfile profile;
  std::unique_ptr<FakeXPSupport> support;
  std::unique_ptr<Transport> transport;
  LPXPLOGON session = nullptr;
};

TEST_F(MissingWinsockTest, ALibraryThatDoesNotLoadFailsTheInitialisationAndShowsInTheSetup) {
  provider.Write("WSOCK32.DLL", "this is no library");
  CXportSupport* xport = LogOn();
  ASSERT_NE(xport, nullptr);
  CNetworkBase* network = xport->m_pfnConstructNetwork(1, xport);
  modal::Script script;
  script.Box("Unable to load the Module \"WSOCK32.DLL\"\nExecutable file was invalid.").Press(IDOK);
  script.Box("Unable to load WINSOCK.DLL.").Press(IDOK);
  EXPECT_EQ(network->Initialise(), 0);
  network->Destroy();
  script.Box("Unable to load the Module \"WSOCK32.DLL\"").Press(IDOK);
  script
      .Box(
          "Path: \nWinsock Version=0.0, Winsock HighVersion=0.0, Max Sockets=257\n"
          "Description: (Unable to load WINSOCK.DLL to get Details)\nSupport Information: \n")
      .Press(IDCANCEL);
  RunSetup(xport);
  EXPECT_EQ(script.Remaining(), "");
}

}  // namespace
