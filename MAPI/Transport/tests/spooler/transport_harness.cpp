#include "transport_harness.h"

#include <gtest/gtest.h>

namespace {

// The folder whose TESTMOD.DLL the transport loads: the tests' own, or a provider folder with a copy.
std::string& TestModuleFolder() {
  static std::string folder;
  return folder;
}

HMODULE TestModule() {
  std::string path = (TestModuleFolder().empty() ? TestsDirectory() : TestModuleFolder()) + "TESTMOD.DLL";
  HMODULE module = GetModuleHandleA(path.c_str());
  if (!module) module = LoadLibraryA(path.c_str());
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

TempFolder::TempFolder() {
  static int count = 0;
  char base[MAX_PATH];
  GetTempPathA(sizeof base, base);
  path_ = std::string(base) + "xport" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(GetTickCount64()) +
          "_" + std::to_string(++count);
  CreateDirectoryA(path_.c_str(), nullptr);
  path_ += '\\';
}

TempFolder::~TempFolder() {
  if (TestModuleFolder() == path_) TestModuleFolder().clear();
  for (const std::string& file : files_) DeleteFileA((path_ + file).c_str());
  RemoveDirectoryA(path_.c_str());
}

void TempFolder::Copy(const std::string& from, const std::string& name) {
  EXPECT_TRUE(CopyFileA(from.c_str(), (path_ + name).c_str(), FALSE)) << from;
  files_.push_back(name);
}

void TempFolder::Write(const std::string& name, const std::string& text) {
  HANDLE file = CreateFileA((path_ + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  files_.push_back(name);
}

void InstallProvider(TempFolder* folder, bool withTestModule) {
  folder->Copy(BinDirectory() + "XPORT.DLL", "XPORT.DLL");
  folder->Copy(BinDirectory() + "TCPLINK.DLL", "TCPLINK.DLL");
  if (!withTestModule) return;
  folder->Copy(TestsDirectory() + "TESTMOD.DLL", "TESTMOD.DLL");
  TestModuleFolder() = folder->path();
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
  Set(kTransportSection, "CurrentRecv", "TestRecv");
  Set(kTransportSection, "CurrentSend", "TestSend");
  Set(kTransportSection, "CurrentNet", "TestNet");
  Set("TestRecv", "DLLName", "TESTMOD.DLL");
  Set("TestSend", "DLLName", "TESTMOD.DLL");
  Set("TestNet", "DLLName", "TCPLINK.DLL");
}

void TestProfile::UseReceptionModule(const char* section, const char* library) const {
  UseTestModules();
  Set(kTransportSection, "CurrentRecv", section);
  Set(section, "DLLName", library);
  Set(section, "HostName", "127.0.0.1");
}

Transport::Transport(const std::string& libraryPath) {
  library = LoadLibraryA(libraryPath.c_str());
  if (!library) {
    ADD_FAILURE() << "cannot load " << libraryPath;
    return;
  }
  init = ExportAs<INITTRANSPORT*>(GetProcAddress(library, "_InitTransport"));
  ULONG version = 0;
  EXPECT_EQ(init(0, SPI_VERSION, &version, &spi), S_OK);
}

Transport::~Transport() {
  if (spi) spi->DeinitTransport(LOGOFF_HARD);
  if (library) FreeLibrary(library);
}

SCODE Transport::Logon(FakeXPSupport* support, ULONG flags, LPXPLOGON* session, HWND owner, ULONG* flagsOut) const {
  SCODE status =
      spi->TransportLogon(support, reinterpret_cast<ULONG_PTR>(owner), const_cast<LPSTR>("ann"), &flags, session);
  if (flagsOut) *flagsOut = flags;
  return status;
}

TestModuleControl* ReceptionControl() { return Control("ReceptionControl"); }
TestModuleControl* DeliveryControl() { return Control("DeliveryControl"); }

void ResetTestModule() {
  *ReceptionControl() = TestModuleControl();
  *DeliveryControl() = TestModuleControl();
}

void TestModuleSessionTest::SetUp() {
  ResetTestModule();
  profile.UseTestModules();
}

void TestModuleSessionTest::TearDown() {
  if (network) network->Destroy();
  if (session) transport.spi->TransportLogoff(session, 0);
}

void TestModuleSessionTest::LogOn() {
  support = std::make_unique<FakeXPSupport>(profile.path(), TestProfile::kTransportSection);
  ASSERT_EQ(transport.Logon(support.get(), 0, &session), S_OK);
}

void TestModuleSessionTest::MakeNetwork() {
  LogOn();
  if (HasFatalFailure()) return;
  xport = ReceptionControl()->support;
  ASSERT_NE(xport, nullptr);
  network = xport->m_pfnConstructNetwork(1, xport);
  ASSERT_NE(network, nullptr);
}
