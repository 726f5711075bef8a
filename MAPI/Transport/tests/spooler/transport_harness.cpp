#include "transport_harness.h"

#include <gtest/gtest.h>

namespace {

HMODULE TestModule() {
  HMODULE module = GetModuleHandleA((TestsDirectory() + "TESTMOD.DLL").c_str());
  if (!module) module = LoadLibraryA((TestsDirectory() + "TESTMOD.DLL").c_str());
  return module;
}

TestModuleControl* Control(const char* name) {
  auto proc = ExportAs<TestControlProc>(GetProcAddress(TestModule(), name));
  return proc ? proc() : nullptr;
}

}  // namespace

std::string TestsDirectory() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string directory(path, length);
  return directory.substr(0, directory.find_last_of('\\') + 1);
}

std::string BinDirectory() {
  std::string tests = TestsDirectory();
  std::string build = tests.substr(0, tests.find_last_of('\\', tests.size() - 2) + 1);
  return build + "bin\\";
}

TestProfile::TestProfile() {
  char directory[MAX_PATH];
  GetTempPathA(sizeof directory, directory);
  char file[MAX_PATH];
  GetTempFileNameA(directory, "prf", 0, file);
  path_ = file;
}

TestProfile::~TestProfile() { DeleteFileA(path_.c_str()); }

void TestProfile::Set(const char* section, const char* key, const char* value) const {
  WritePrivateProfileStringA(section, key, value, path_.c_str());
}

std::string TestProfile::Get(const char* section, const char* key) const {
  char value[1024];
  GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, path_.c_str());
  return value;
}

void TestProfile::UseTestModules() const {
  std::string module = TestsDirectory() + "TESTMOD.DLL";
  Set(kTransportSection, "CurrentRecv", "TestRecv");
  Set(kTransportSection, "CurrentSend", "TestSend");
  Set(kTransportSection, "CurrentNet", "TestNet");
  Set("TestRecv", "DLLName", module.c_str());
  Set("TestSend", "DLLName", module.c_str());
  Set("TestNet", "DLLName", "TCPLINK.DLL");
}

Transport::Transport(const std::string& libraryPath) {
  library = LoadLibraryA(libraryPath.c_str());
  if (!library) {
    ADD_FAILURE() << "cannot load " << libraryPath;
    return;
  }
  init = ExportAs<InitTransportProc>(GetProcAddress(library, "_InitTransport"));
  ULONG version = 0;
  EXPECT_EQ(init(0, kTransportSpiVersion, &version, &spi), S_OK);
}

Transport::~Transport() {
  if (spi) spi->DeinitTransport(kForced);
  if (library) FreeLibrary(library);
}

SCODE Transport::Logon(FakeXPSupport* support, ULONG flags, LPXPSESSION* session, HWND owner,
                       ULONG* flagsOut) const {
  SCODE status = spi->TransportLogon(support, reinterpret_cast<ULONG_PTR>(owner), "ann", &flags, session);
  if (flagsOut) *flagsOut = flags;
  return status;
}

TestModuleControl* ReceptionControl() { return Control("ReceptionControl"); }
TestModuleControl* DeliveryControl() { return Control("DeliveryControl"); }

void ResetTestModule() {
  *ReceptionControl() = TestModuleControl();
  *DeliveryControl() = TestModuleControl();
}
