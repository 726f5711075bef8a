// MAPI.DLL and the store provider as the client reaches them: loaded by name, logged on through the users
// file and the profile's password digest, the store opened through the session's store table.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "mapi_early.h"
#include "modal.h"
#include "../mapidll/resource.h"
#include "proc_address.h"

namespace {

// A program directory of its own for this test process: the stand-in's files and a users file.
class MapiDllTest : public ::testing::Test {
 protected:
  // Once per test process; in SetUp so that a failure fails the test rather than skipping it.
  void SetUp() override {
    // mapi_ is static and is set only after the copies and both users have succeeded, so it
    // doubles as the "set up" mark. When an ASSERT stops SetUp earlier it stays null, and the next
    // test tries the whole setup again.
    if (mapi_) return;
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    // Process id and tick count keep test processes that run at the same time apart. The trailing
    // backslash lets file names be appended directly.
    program_ = std::string(temp) + "mapidll_" + std::to_string(GetCurrentProcessId()) + "_" +
               std::to_string(GetTickCount64()) + "\\";
    CreateDirectoryA(program_.c_str(), nullptr);
    for (const char* file : {"MAPI.DLL", "CVSTORE.DLL", "BOOK.DLL", "SKELETON.PRF", "MAKEUSER.EXE", "MAPIDUMP.EXE"})
      ASSERT_TRUE(CopyFileA((std::string(CORVAN_BIN_DIR) + "/" + file).c_str(), (program_ + file).c_str(), FALSE))
          << file;
    // These users only read their stores: their skeleton names no transport.
    WritePrivateProfileStringA("Transports", "NumberOfTransports", "0", (program_ + "SKELETON.PRF").c_str());
    DWORD code;
    // "guarded" gets a password and "open" gets none; the logon tests depend on that difference.
    RunProgram("\"" + program_ + "MAKEUSER.EXE\" guarded \"" + program_ + "guarded\" pw12", code);
    ASSERT_EQ(code, 0u);
    RunProgram("\"" + program_ + "MAKEUSER.EXE\" open \"" + program_ + "open\"", code);
    ASSERT_EQ(code, 0u);
    // Loaded by full path and kept loaded, because logon_ and free_ point into it for all later
    // tests.
    mapi_ = LoadLibraryA((program_ + "MAPI.DLL").c_str());
    ASSERT_NE(mapi_, nullptr);
    logon_ = mapiwin::ProcAddress<LPMAPILOGONA>(mapi_, "MAPILogonA");
    free_ = mapiwin::ProcAddress<LPFREEBUFFER>(mapi_, "MAPIFreeBuffer");
  }

  // Checks with EXPECT because ASSERT cannot be used in a function that returns a value. A failed
  // logon can therefore return null, and callers test for that before using the session.
  LPMAPISESSION Logon(const char* user, const char* password) {
    LPMAPISESSION session = nullptr;
    EXPECT_EQ(logon_(0, const_cast<char*>(user), const_cast<char*>(password), 0x2A, 0, &session), 0u);
    return session;
  }

  // Takes the first row of the store table and relies on its column order: 0 is the name, 1 the
  // default-store flag, 2 the entry id that OpenMsgStore needs. The caller releases the store.
  LPMDB OpenDefaultStore(LPMAPISESSION session, std::string* name = nullptr) {
    LPMAPITABLE table;
    EXPECT_EQ(session->GetMsgStoresTable(0, &table), S_OK);
    EXPECT_EQ(table->SetColumns(nullptr, 0), S_OK);
    LPSRowSet rows;
    // At most one row is asked for, so a count of 1 shows that the table is not empty, not that it
    // holds a single store.
    EXPECT_EQ(table->QueryRows(1, 0, &rows), S_OK);
    table->Release();
    EXPECT_EQ(rows->cRows, 1u);
    SRow& row = rows->aRow[0];
    EXPECT_EQ(row.lpProps[1].ulPropTag, static_cast<ULONG>(PR_DEFAULT_STORE));
    EXPECT_TRUE(row.lpProps[1].Value.b);
    if (name) *name = row.lpProps[0].Value.lpszA;
    LPMDB store = nullptr;
    EXPECT_EQ(
        session->OpenMsgStore(0, 0, row.lpProps[2].Value.bin.cb,
                              reinterpret_cast<LPENTRYID>(row.lpProps[2].Value.bin.lpb), nullptr, MDB_WRITE, &store),
        S_OK);
    // The entry id passed to OpenMsgStore lies in this memory, so it is freed only now. The
    // properties go first, since row refers into rows.
    free_(row.lpProps);
    free_(rows);
    return store;
  }

  // Static because gtest builds a new fixture object for each test, while the directory and the
  // loaded library serve them all.
  static std::string program_;
  static HMODULE mapi_;
  static LPMAPILOGONA logon_;
  static LPFREEBUFFER free_;
};

std::string MapiDllTest::program_;
HMODULE MapiDllTest::mapi_;
LPMAPILOGONA MapiDllTest::logon_;
LPFREEBUFFER MapiDllTest::free_;

TEST_F(MapiDllTest, ExportsTheFourteenNamesAndRefusesWhatTheSuiteNeverCalls) {
  const char* names[] = {"MAPILogonA",     "MAPILogoff",          "MAPISendMailA",     "MAPISendDocumentsA",
                         "MAPIFindNextA",  "MAPIReadMailA",       "MAPISaveMailA",     "MAPIDeleteMailA",
                         "MAPIFreeBuffer", "_MAPIAllocateBuffer", "_MAPIAllocateMore", "MAPIAddressA",
                         "MAPIDetailsA",   "MAPIResolveNameA"};
  for (const char* name : names) EXPECT_NE(GetProcAddress(mapi_, name), nullptr) << name;
  auto send = mapiwin::ProcAddress<ULONG(WINAPI*)()>(mapi_, "MAPISendMailA");
  EXPECT_EQ(send(), static_cast<ULONG>(MAPI_E_NO_SUPPORT));
}

TEST_F(MapiDllTest, LogonChecksThePasswordDigest) {
  LPMAPISESSION session = nullptr;
  EXPECT_EQ(logon_(0, const_cast<char*>("guarded"), const_cast<char*>("wrong"), 0x2A, 0, &session),
            static_cast<ULONG>(MAPI_E_LOGON_FAILED));
  EXPECT_EQ(session, nullptr);
  // An unknown user gets the same code as a wrong password.
  EXPECT_EQ(logon_(0, const_cast<char*>("nobody"), nullptr, 0x2A, 0, &session),
            static_cast<ULONG>(MAPI_E_LOGON_FAILED));
  EXPECT_EQ(logon_(0, nullptr, nullptr, 0x2A, 0, &session),
            static_cast<ULONG>(MAPI_E_LOGON_FAILED));  // no dialog allowed
  // The name and password are right here, so the flags alone cause the refusal: 0x0A is 0x2A
  // without bit 0x20.
  EXPECT_EQ(logon_(0, const_cast<char*>("guarded"), const_cast<char*>("pw12"), 0x0A, 0, &session),
            static_cast<ULONG>(MAPI_E_NO_SUPPORT));  // only the extended form
  session = Logon("guarded", "pw12");
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->Logoff(0, MAPI_LOGOFF_ORDERLY, 0), S_OK);
  session = Logon("open", nullptr);  // no digest: no password needed
  ASSERT_NE(session, nullptr);
  session->Logoff(0, MAPI_LOGOFF_ORDERLY, 0);
}

TEST_F(MapiDllTest, EightUsersMadeAtOnceAreAllListed) {
  std::vector<std::unique_ptr<ChildProcess>> makers;
  for (int i = 0; i < 8; ++i) {
    std::string login = "crowd" + std::to_string(i);
    makers.push_back(std::make_unique<ChildProcess>());
    ASSERT_TRUE(
        makers.back()->Start("\"" + program_ + "MAKEUSER.EXE\" " + login + " \"" + program_ + login + "\"", true));
  }
  // Resumed in a loop of their own, after all eight have started, so that their changes to the one
  // users file overlap.
  for (auto& maker : makers) maker->Resume();
  for (auto& maker : makers) {
    std::string output;
    while (maker->Read(output)) {
    }
    EXPECT_EQ(maker->Wait(), 0u) << output;
  }
  std::string users = program_ + "CORVAN.INI";
  for (int i = 0; i < 8; ++i) {
    std::string login = "crowd" + std::to_string(i);
    // An entry lost to another maker reads back as the empty default and fails the comparison.
    // MAKEUSER was given the directory without a final backslash, but the file holds it with one:
    // "...\crowd3" becomes "...\crowd3\".
    char directory[MAX_PATH] = "";
    GetPrivateProfileStringA("Users", login.c_str(), "", directory, sizeof directory, users.c_str());
    EXPECT_EQ(std::string(directory), program_ + login + "\\") << login;
  }
}

TEST_F(MapiDllTest, ProfileSectionNamesTheProfileFile) {
  LPMAPISESSION session = Logon("open", nullptr);
  ASSERT_NE(session, nullptr);
  LPPROFSECT section;
  ASSERT_EQ(session->OpenProfileSection(nullptr, nullptr, 0, &section), S_OK);
  SizedSPropTagArray<2> tags = {2, {PR_PROFILE_FILE_PATH, PR_PROFILE_SECTION_NAME}};
  ULONG count;
  LPSPropValue values;
  // The values come back in tag order, so values[0] is the path. S_OK also shows that the section
  // name was found, as a missing property would give a warning code.
  ASSERT_EQ(section->GetProps(tags.get(), &count, &values), S_OK);
  EXPECT_EQ(std::string(values[0].Value.lpszA), program_ + "open\\user.prf");
  free_(values);
  section->Release();
  session->Logoff(0, MAPI_LOGOFF_ORDERLY, 0);
}

TEST_F(MapiDllTest, StoreOpensThroughTheStoreTableAndMapidumpShowsIt) {
  LPMAPISESSION session = Logon("open", nullptr);
  ASSERT_NE(session, nullptr);
  std::string name;
  LPMDB store = OpenDefaultStore(session, &name);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(name, "Local Message Store");
  ULONG cb, type;
  LPENTRYID intray_id;
  ASSERT_EQ(store->GetReceiveFolder(nullptr, 0, &cb, &intray_id), S_OK);
  LPUNKNOWN unknown;
  ASSERT_EQ(store->OpenEntry(cb, intray_id, nullptr, MAPI_MODIFY, &type, &unknown), S_OK);
  free_(intray_id);
  EXPECT_EQ(type, static_cast<ULONG>(MAPI_FOLDER));
  auto* intray = reinterpret_cast<LPMAPIFOLDER>(unknown);
  // The message list's way of following the folder: table records arrive inside the changing call.
  LPMAPITABLE contents;
  ASSERT_EQ(intray->GetContentsTable(0, &contents), S_OK);
  std::vector<ULONG> events;
  // The lambda captures nothing, so it converts to a plain function pointer; the vector reaches it
  // through the context argument and must outlive the registration.
  auto callback = [](LPVOID context, ULONG count, LPNOTIFICATION n) -> LONG {
    for (ULONG i = 0; i < count; ++i) static_cast<std::vector<ULONG>*>(context)->push_back(n[i].info.tab.ulTableEvent);
    return 0;
  };
  LPUNKNOWN connection;
  ASSERT_EQ(contents->RegisterNotification(0, nullptr, fnevTableModified, callback, &events, &connection), S_OK);
  LPMESSAGE message;
  ASSERT_EQ(intray->CreateMessage(nullptr, 0, &message), S_OK);
  SPropValue subject = {};
  subject.ulPropTag = PR_SUBJECT;
  subject.Value.lpszA = const_cast<char*>("Dumped subject");
  ASSERT_EQ(message->SetProps(1, &subject, nullptr), S_OK);
  ASSERT_EQ(message->SaveChanges(0), S_OK);
  // Exactly one event is expected: creating the message and setting its subject must not report a
  // row, only the save does.
  EXPECT_EQ(events, std::vector<ULONG>{TABLE_ROW_ADDED});
  connection->Release();
  contents->Release();
  message->Release();
  intray->Release();

  DWORD code;
  // The session and the store are still open, so the dump must be able to read beside a writer.
  std::string json = RunProgram("\"" + program_ + "MAPIDUMP.EXE\" \"" + program_ + "open\\user.prf\"", code);
  EXPECT_EQ(code, 0u);
  EXPECT_NE(json.find("\"store\": \"Local Message Store\""), std::string::npos) << json;
  // The literal stands for "\\IN-TRAY" in the JSON text, which is the path \IN-TRAY once
  // unescaped.
  EXPECT_NE(json.find("\"path\": \"\\\\IN-TRAY\""), std::string::npos);
  EXPECT_NE(json.find("Dumped subject"), std::string::npos);
  store->Release();
  session->Logoff(0, MAPI_LOGOFF_ORDERLY, 0);

  RunProgram("\"" + program_ + "MAPIDUMP.EXE\" \"" + program_ + "open\\user.prf\" \"No Such Store\"", code);
  EXPECT_EQ(code, 1u);
}

// The store provider library comes from the program folder: a DLLName with a path is refused.
TEST_F(MapiDllTest, AStoreLibraryNamedWithAPathIsNotLoaded) {
  DWORD code;
  RunProgram("\"" + program_ + "MAKEUSER.EXE\" pathed \"" + program_ + "pathed\"", code);
  ASSERT_EQ(code, 0u);
  std::string profile = program_ + "pathed\\user.prf";
  // The path leads to the copy that SetUp made, so the file exists and only the form of the name
  // can cause the refusal.
  ASSERT_TRUE(WritePrivateProfileStringA("LocalStore", "DLLName", (program_ + "CVSTORE.DLL").c_str(), profile.c_str()));
  // Logon and the store table still work with this profile; the refusal comes at OpenMsgStore.
  LPMAPISESSION session = Logon("pathed", nullptr);
  ASSERT_NE(session, nullptr);
  LPMAPITABLE table;
  ASSERT_EQ(session->GetMsgStoresTable(0, &table), S_OK);
  LPSRowSet rows;
  ASSERT_EQ(table->QueryRows(1, 0, &rows), S_OK);
  table->Release();
  ASSERT_EQ(rows->cRows, 1u);
  // A reference into the row's memory, so both frees must wait until after OpenMsgStore.
  const SBinary& id = rows->aRow[0].lpProps[2].Value.bin;
  LPMDB store = nullptr;
  EXPECT_EQ(session->OpenMsgStore(0, 0, id.cb, reinterpret_cast<LPENTRYID>(id.lpb), nullptr, MDB_WRITE, &store),
            MAPI_E_INVALID_PARAMETER);
  EXPECT_EQ(store, nullptr);
  free_(rows->aRow[0].lpProps);
  free_(rows);
  session->Logoff(0, MAPI_LOGOFF_ORDERLY, 0);
}

TEST_F(MapiDllTest, WithoutAProfileNameTheLogonDialogChoosesTheUser) {
  LPMAPISESSION session = nullptr;
  {
    modal::Script script;
    // Each dialog is scripted before the logon that shows it, because that call does not return
    // until the dialog is closed.
    script.Dialog(IDD_LOGON).Press(IDCANCEL);
    // 0x2B is 0x2A plus bit 0x01; without that bit the same null name fails with no dialog.
    EXPECT_EQ(logon_(0, nullptr, nullptr, 0x2B, 0, &session), static_cast<ULONG>(MAPI_E_USER_CANCEL));
    EXPECT_EQ(session, nullptr);
    script.Dialog(IDD_LOGON).Set(IDC_LOGON_USERS, "guarded").Set(IDC_LOGON_PASSWORD, "bad").Press(IDOK);
    // A wrong password ends the logon instead of asking again: only one dialog is scripted for
    // this call.
    EXPECT_EQ(logon_(0, nullptr, nullptr, 0x2B, 0, &session), static_cast<ULONG>(MAPI_E_LOGON_FAILED));
    script.Dialog(IDD_LOGON).Set(IDC_LOGON_USERS, "guarded").Set(IDC_LOGON_PASSWORD, "pw12").Press(IDOK);
    EXPECT_EQ(logon_(0, nullptr, nullptr, 0x2B, 0, &session), 0u);
    // Nothing left over means that all three scripted dialogs were really shown.
    EXPECT_EQ(script.Remaining(), "");
  }
  ASSERT_NE(session, nullptr);
  session->Logoff(0, MAPI_LOGOFF_ORDERLY, 0);
}

}  // namespace
