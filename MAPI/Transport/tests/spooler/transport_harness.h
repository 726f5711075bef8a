// The tests play the spooler: they load the transport from their own folder (where the build copies it beside
// the test modules), initialise it and log sessions on with a profile of their own.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../module/test_module.h"
#include "fake_xp_support.h"
#include "mapi_spi.h"

// The folder of the test program and the build's bin folder, with trailing backslashes.
std::string TestsDirectory();
std::string BinDirectory();

// A folder of the test's own, removed with what it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  void Copy(const std::string& from, const std::string& name);
  void Write(const std::string& name, const std::string& text);
  // With its trailing backslash.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::vector<std::string> files_;
};

// A provider folder: copies of the transport and the network library, as an installation has them; with
// `withTestModule` the test module too, whose control blocks (ReceptionControl, DeliveryControl) are then that
// copy's for as long as the folder lives.
void InstallProvider(TempFolder* folder, bool withTestModule = false);

// A profile file of the test's own, removed at the end.
class TestProfile {
 public:
  TestProfile();
  ~TestProfile();
  void Set(const char* section, const char* key, const char* value) const;
  std::string Get(const char* section, const char* key) const;
  const std::string& path() const { return path_; }
  // A transport section whose three modules are the test module (reception, delivery) and the network
  // library, by their bare names.
  void UseTestModules() const;
  // The same with the reception module `library` in place of the test module (its build copies it beside the
  // tests, where the transport loads it from), its section `section` fetching from 127.0.0.1.
  void UseReceptionModule(const char* section, const char* library) const;

  static constexpr const char* kTransportSection = "Transport1";

 private:
  std::string path_;
};

// The transport library, loaded and initialised; deinitialised (forced) and freed at the end.
class Transport {
 public:
  explicit Transport(const std::string& libraryPath = TestsDirectory() + "XPORT.DLL");
  ~Transport();

  // `flags` in; the flags the logon hands back in `flagsOut` when given.
  SCODE Logon(FakeXPSupport* support, ULONG flags, LPXPLOGON* session, HWND owner = nullptr,
              ULONG* flagsOut = nullptr) const;
  const XPProviderTable* spi = nullptr;
  INITTRANSPORT* init = nullptr;
  HMODULE library = nullptr;
};

// The control blocks of the test module, and a clean start for both.
TestModuleControl* ReceptionControl();
TestModuleControl* DeliveryControl();
void ResetTestModule();

// A transport session logged on with the test modules and the network library, as the spooler logs one on.
// TearDown destroys the network object, if one was made, and then logs the session off.
class TestModuleSessionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void LogOn();
  // Logs on and makes the network object through the reception's support object, as a reception module does.
  void MakeNetwork();

  TestProfile profile;
  std::unique_ptr<FakeXPSupport> support;
  Transport transport;
  LPXPLOGON session = nullptr;
  CXportSupport* xport = nullptr;
  CNetworkBase* network = nullptr;
};
