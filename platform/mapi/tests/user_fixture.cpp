#include "user_fixture.h"

#include <fstream>
#include <sstream>

#include "child_process.h"

bool PumpUntil(const std::function<bool()>& done, DWORD ms) {
  DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > ms) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(10);
  }
  return true;
}

void UserFixture::SetUp() {
  char temp[MAX_PATH];
  GetTempPathA(sizeof(temp), temp);
  program_ = std::string(temp) + "mapiuser_" + std::to_string(GetCurrentProcessId()) + "_" +
             std::to_string(GetTickCount64()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name() +
             "\\";
  CreateDirectoryA(program_.c_str(), nullptr);
  for (const char* file : {"MAPI.DLL", "CVSTORE.DLL", "SKELETON.PRF", "MAKEUSER.EXE", "MAPIDUMP.EXE", "MAPISP.EXE"})
    ASSERT_TRUE(CopyFileA((std::string(CORVAN_BIN_DIR) + "/" + file).c_str(), (program_ + file).c_str(), FALSE))
        << file;
  for (const char* file : {"TESTXP.DLL", "TESTBOOK.DLL"})
    ASSERT_TRUE(CopyFileA(file, (program_ + file).c_str(), FALSE)) << file;
  DWORD code;
  RunProgram("\"" + program_ + "MAKEUSER.EXE\" anne \"" + program_ + "anne\"", code);
  ASSERT_EQ(code, 0u);
  profile_ = program_ + "anne\\user.prf";
  mailbox_ = program_ + "mailbox";
  outbox_ = program_ + "outbox";
  CreateDirectoryA(mailbox_.c_str(), nullptr);
  CreateDirectoryA(outbox_.c_str(), nullptr);
  Key("Transports", "NumberOfTransports", "1");
  Key("Transports", "Transport1", "TestTransport");
  Key("TestTransport", "DLLName", "TESTXP.DLL");
  Key("TestTransport", "Mailbox", mailbox_);
  Key("TestTransport", "Outbox", outbox_);
  Key("TestTransport", "Log", program_ + "transport.log");
  Key("AddressBooks", "NumberOfAddressBooks", "1");
  Key("AddressBooks", "AddressBook1", "TestBook");
  Key("TestBook", "DLLName", "TESTBOOK.DLL");
  Key("TestBook", "Entries", "Ann Smith|ann@one.example");
}

void UserFixture::TearDown() {
  if (mapi_) FreeLibrary(mapi_);
  system(("cmd /c rmdir /s /q \"" + program_ + "\"").c_str());
}

void UserFixture::Key(const char* section, const char* key, const std::string& value) {
  WritePrivateProfileStringA(section, key, value.c_str(), profile_.c_str());
}

void UserFixture::Mail(const char* file, const char* text) {
  std::ofstream(mailbox_ + "\\" + file, std::ios::binary) << text;
}

std::string UserFixture::Run(const std::string& program, const std::string& arguments, DWORD& code) {
  return RunProgram("\"" + program_ + program + "\" " + arguments, code);
}

std::string UserFixture::ReadLog() {
  std::ifstream in(program_ + "transport.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void UserFixture::LoadMapi() {
  mapi_ = LoadLibraryA((program_ + "MAPI.DLL").c_str());
  ASSERT_NE(mapi_, nullptr);
  logon_ = reinterpret_cast<LPMAPILOGONA>(reinterpret_cast<void*>(GetProcAddress(mapi_, "MAPILogonA")));
  free_ = reinterpret_cast<LPFREEBUFFER>(reinterpret_cast<void*>(GetProcAddress(mapi_, "MAPIFreeBuffer")));
}

LPMAPISESSION UserFixture::Logon(ULONG flags, ULONG& status) {
  LPMAPISESSION session = nullptr;
  status = logon_(0, const_cast<LPSTR>("anne"), const_cast<LPSTR>(""), flags, 0, &session);
  return session;
}

LPMDB UserFixture::OpenDefaultStore(LPMAPISESSION session) {
  LPMAPITABLE table = nullptr;
  LPSRowSet rows = nullptr;
  LPMDB store = nullptr;
  if (session->GetMsgStoresTable(0, &table) != S_OK) return nullptr;
  if (table->QueryRows(1, 0, &rows) == S_OK && rows->cRows == 1) {  // the default store comes first
    for (ULONG v = 0; v < rows->aRow[0].cValues; ++v) {
      const SPropValue& id = rows->aRow[0].lpProps[v];
      if (id.ulPropTag == PR_STORE_TABLE_ENTRYID)
        session->OpenMsgStore(0, 0, id.Value.bin.cb, reinterpret_cast<LPENTRYID>(id.Value.bin.lpb), nullptr, MDB_WRITE,
                              &store);
    }
    free_(rows->aRow[0].lpProps);
  }
  if (rows) free_(rows);
  table->Release();
  return store;
}

void UserFixture::LogonWithStore(ULONG flags, LPMAPISESSION& session, LPMDB& store) {
  LoadMapi();
  ASSERT_NE(mapi_, nullptr);
  ULONG status = 0;
  session = Logon(flags, status);
  ASSERT_EQ(status, 0u);
  store = OpenDefaultStore(session);
  ASSERT_NE(store, nullptr);
}
