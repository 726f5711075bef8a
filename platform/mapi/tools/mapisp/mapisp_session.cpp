/*
 * Logs on to MAPI for one profile file: loads MAPI.DLL from the program's directory, looks up the
 * login whose profile path equals the given file, logs on and opens the first message store. Open
 * takes these steps in order and ends in OpenDefaultStore, which needs the allocator and the
 * session in place. Both stop at the first failure with false and a text in problem; what was
 * acquired by then stays in the members, and the destructor gives it back.
 */
#include "mapisp_session.h"

#include "convert.h"
#include "mapi_memory.h"
#include "profile_files.h"
#include "provider_library.h"

namespace mapisp {

namespace {

std::string FullPath(const std::string& path) {
  char full[MAX_PATH] = {};
  GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return full;
}

}  // namespace

// The order matters: the store was opened through the session, and the session's code is in
// MAPI.DLL, so the library is unloaded last. The null tests cover an Open that stopped halfway.
Logon::~Logon() {
  if (store_) store_->Release();
  if (session_) {
    session_->Logoff(0, 0, 0);
    session_->Release();
  }
  if (mapi_) FreeLibrary(mapi_);
}

bool Logon::Open(const std::string& profileFile, const std::string& password, std::string& problem) {
  std::string program = mapiwin::ModuleDirectory(nullptr);
  mapi_ = LoadLibraryA((program + "MAPI.DLL").c_str());
  if (!mapi_) {
    problem = "cannot load " + program + "MAPI.DLL";
    return false;
  }
  auto find = [this](const char* name) { return reinterpret_cast<void*>(GetProcAddress(mapi_, name)); };
  auto* logon = reinterpret_cast<LPMAPILOGONA>(find("MAPILogonA"));
  mapicom::Allocator memory{reinterpret_cast<LPALLOCATEBUFFER>(find("_MAPIAllocateBuffer")),
                            reinterpret_cast<LPALLOCATEMORE>(find("_MAPIAllocateMore")),
                            reinterpret_cast<LPFREEBUFFER>(find("MAPIFreeBuffer"))};
  if (!logon || !memory.allocate || !memory.more || !memory.free) {
    problem = "MAPI.DLL lacks an entry point";
    return false;
  }
  mapicom::UseAllocator(memory);  // every buffer of the session is MAPI.DLL's

  profileFile_ = FullPath(profileFile);
  std::string users = mapiwin::UsersFile(program);
  // The loop has no break, so if two logins share the profile the last one listed is used.
  for (const std::string& user : mapiwin::ListUsers(users))
    if (lstrcmpiA(FullPath(mapiwin::ProfilePathOf(users, user)).c_str(), profileFile_.c_str()) == 0) login_ = user;
  if (login_.empty()) {
    problem = "no user of " + users + " has the profile " + profileFile_;
    return false;
  }
  ULONG sc = logon(0, const_cast<LPSTR>(login_.c_str()), const_cast<LPSTR>(password.c_str()),
                   MAPI_EXTENDED | MAPI_NEW_SESSION | MAPI_LOGON_NO_SPOOLER, 0, &session_);
  if (sc != S_OK) {
    problem = "the logon of " + login_ + " failed (status " + mapiproviders::StatusText(static_cast<SCODE>(sc)) + ")";
    return false;
  }
  return OpenDefaultStore(problem);
}

bool Logon::OpenDefaultStore(std::string& problem) {
  LPMAPITABLE table = nullptr;
  SCODE sc = session_->GetMsgStoresTable(0, &table);
  LPSRowSet rows = nullptr;
  if (!MapiFailed(sc)) sc = table->QueryRows(1, 0, &rows);  // the default store is the first row
  // A copy of the entry id, because the row set it comes from is freed before OpenMsgStore needs
  // it.
  std::string id;
  if (!MapiFailed(sc) && rows && rows->cRows == 1)
    for (ULONG v = 0; v < rows->aRow[0].cValues; ++v)
      if (rows->aRow[0].lpProps[v].ulPropTag == PR_STORE_TABLE_ENTRYID)
        id.assign(reinterpret_cast<const char*>(rows->aRow[0].lpProps[v].Value.bin.lpb),
                  rows->aRow[0].lpProps[v].Value.bin.cb);
  if (rows) mapicom::FreeRowSet(rows);
  if (table) table->Release();
  if (id.empty()) {
    problem = "the profile has no message store";
    return false;
  }
  sc = session_->OpenMsgStore(0, 0, static_cast<ULONG>(id.size()), reinterpret_cast<LPENTRYID>(id.data()), nullptr,
                              MDB_WRITE, &store_);
  if (MapiFailed(sc)) {
    problem = "cannot open the message store (status " + mapiproviders::StatusText(sc) + ")";
    return false;
  }
  // A result that is neither a failure nor S_OK is a warning: the store is open, its error text is
  // kept as the damage report, and the logon still succeeds.
  LPMAPIERROR error = nullptr;
  if (sc != S_OK && store_->GetLastError(sc, 0, &error) == S_OK && error && error->lpszError)
    storeDamage_ = error->lpszError;
  mapicom::Free(error);
  return true;
}

}  // namespace mapisp
