// The tests play the spooler: they load the transport from the build's bin folder, initialise it and log
// sessions on with a profile of their own.
#pragma once
#include <memory>
#include <string>

#include "../module/test_module.h"
#include "fake_xp_support.h"
#include "xport_spi.h"

// The folder of the test program and the build's bin folder, with trailing backslashes.
std::string TestsDirectory();
std::string BinDirectory();

// A profile file of the test's own, removed at the end.
class TestProfile {
 public:
  TestProfile();
  ~TestProfile();
  void Set(const char* section, const char* key, const char* value) const;
  std::string Get(const char* section, const char* key) const;
  const std::string& path() const { return path_; }
  // A transport section whose three modules are the test module (reception, delivery) and the network
  // library of the bin folder.
  void UseTestModules() const;

  static constexpr const char* kTransportSection = "Transport1";

 private:
  std::string path_;
};

// The transport library, loaded and initialised; deinitialised (forced) and freed at the end.
class Transport {
 public:
  explicit Transport(const std::string& libraryPath = BinDirectory() + "XPORT.DLL");
  ~Transport();

  // `flags` in; the flags the logon hands back in `flagsOut` when given.
  SCODE Logon(FakeXPSupport* support, ULONG flags, LPXPSESSION* session, HWND owner = nullptr,
              ULONG* flagsOut = nullptr) const;
  const TransportEntryPoints* spi = nullptr;
  InitTransportProc init = nullptr;
  HMODULE library = nullptr;
};

// The control blocks of the test module, and a clean start for both.
TestModuleControl* ReceptionControl();
TestModuleControl* DeliveryControl();
void ResetTestModule();
