// A MAPI.DLL for the client's tests: the real stand-in (REALMAPI.DLL beside it) does the work, and the
// session answers one chosen call with a chosen status, named in the environment as
// CORVAN_TEST_MAPI_FAULT=Call=0xSTATUS (OpenAddressBook or OpenProfileSection).
#include <windows.h>

#include <cstdlib>
#include <string>

#include "mapi_early.h"

namespace {

// Loads the real DLL on first use and keeps the handle in a static, so later calls reuse it. The
// address of this very function identifies the module it sits in, which gives this DLL's folder
// and not the program's; the reference count is left alone, so nothing has to be freed.
HMODULE Real() {
  static HMODULE real = [] {
    char path[MAX_PATH];
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&Real), &self);
    GetModuleFileNameA(self, path, sizeof path);
    std::string folder(path);
    // Keeps the trailing backslash: "C:\t\MAPI.DLL" has its last one at 4 and is cut to the 5
    // characters "C:\t\".
    folder.resize(folder.rfind('\\') + 1);
    return LoadLibraryA((folder + "REALMAPI.DLL").c_str());
  }();
  return real;
}

template <typename Entry>
Entry RealEntry(const char* name) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
  return reinterpret_cast<Entry>(GetProcAddress(Real(), name));
#pragma GCC diagnostic pop
}

// The status the environment chooses for a call, or 0.
HRESULT Fault(const char* call) {
  char text[128] = {};
  if (!GetEnvironmentVariableA("CORVAN_TEST_MAPI_FAULT", text, sizeof text)) return S_OK;
  std::string fault(text);
  // The "=" belongs to the prefix, so a call whose name merely begins another's does not match.
  // For "OpenAddressBook=0x80004005" the prefix is 16 characters long and the rest is read as
  // hexadecimal, as base 0 follows the 0x. The variable is read again at each call.
  std::string prefix = std::string(call) + "=";
  if (fault.compare(0, prefix.size(), prefix) != 0) return S_OK;
  return static_cast<HRESULT>(std::strtoul(fault.c_str() + prefix.size(), nullptr, 0));
}

// Stands in front of the real session and owns one reference to it. Clients' references are
// counted here alone, starting at 1 for the caller of MAPILogonA; the last Release gives the real
// session's reference back and deletes the wrapper.
class FaultySession final : public IMAPISession {
 public:
  explicit FaultySession(LPMAPISESSION real) : real_(real) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override { return real_->QueryInterface(iid, out); }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    if (--references_) return references_;
    real_->Release();
    delete this;
    return 0;
  }
  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT hr, ULONG flags, LPMAPIERROR* error) override {
    return real_->GetLastError(hr, flags, error);
  }
  HRESULT STDMETHODCALLTYPE GetMsgStoresTable(ULONG flags, LPMAPITABLE* table) override {
    return real_->GetMsgStoresTable(flags, table);
  }
  HRESULT STDMETHODCALLTYPE OpenMsgStore(ULONG_PTR ui, ULONG reserved, ULONG cb, LPENTRYID id, LPCIID iid, ULONG flags,
                                         LPMDB* store) override {
    return real_->OpenMsgStore(ui, reserved, cb, id, iid, flags, store);
  }
  HRESULT STDMETHODCALLTYPE OpenAddressBook(ULONG_PTR ui, LPCIID iid, ULONG flags, LPADRBOOK* book) override {
    // Any nonzero status counts as a fault. The real session is then not called, and the out
    // pointer is cleared before the status is returned, so the caller holds no stale object.
    if (HRESULT fault = Fault("OpenAddressBook")) return *book = nullptr, fault;
    return real_->OpenAddressBook(ui, iid, flags, book);
  }
  HRESULT STDMETHODCALLTYPE OpenProfileSection(LPMAPIUID uid, LPCIID iid, ULONG flags, LPPROFSECT* section) override {
    if (HRESULT fault = Fault("OpenProfileSection")) return *section = nullptr, fault;
    return real_->OpenProfileSection(uid, iid, flags, section);
  }
  HRESULT STDMETHODCALLTYPE Slot8() override { return real_->Slot8(); }
  HRESULT STDMETHODCALLTYPE Slot9() override { return real_->Slot9(); }
  HRESULT STDMETHODCALLTYPE Slot10() override { return real_->Slot10(); }
  HRESULT STDMETHODCALLTYPE Slot11() override { return real_->Slot11(); }
  HRESULT STDMETHODCALLTYPE Slot12() override { return real_->Slot12(); }
  HRESULT STDMETHODCALLTYPE Slot13() override { return real_->Slot13(); }
  HRESULT STDMETHODCALLTYPE Slot14() override { return real_->Slot14(); }
  HRESULT STDMETHODCALLTYPE Slot15() override { return real_->Slot15(); }
  // Ends the real session's logon but leaves the reference count alone; the wrapper lives on until
  // its last Release.
  HRESULT STDMETHODCALLTYPE Logoff(ULONG_PTR ui, ULONG flags, ULONG reserved) override {
    return real_->Logoff(ui, flags, reserved);
  }

 private:
  LPMAPISESSION real_;
  ULONG references_ = 1;
};

typedef ULONG(WINAPI* NoArguments)();

}  // namespace

extern "C" ULONG WINAPI MAPILogonA(ULONG_PTR ui, LPSTR profile, LPSTR password, ULONG flags, ULONG reserved,
                                   LPMAPISESSION* session) {
  ULONG status = RealEntry<LPMAPILOGONA>("MAPILogonA")(ui, profile, password, flags, reserved, session);
  // The reference that the real logon handed out passes to the wrapper, so there is no AddRef.
  // After a failed logon the status goes back as it came and nothing is wrapped.
  if (status == 0 && *session) *session = new FaultySession(*session);
  return status;
}

// Allocation and freeing both go to the real DLL, so a buffer is freed by the module that made it,
// including those the real session hands out.
extern "C" ULONG WINAPI MAPIFreeBuffer(LPVOID buffer) { return RealEntry<LPFREEBUFFER>("MAPIFreeBuffer")(buffer); }
extern "C" SCODE WINAPI _MAPIAllocateBuffer(ULONG size, LPVOID* out) {
  return RealEntry<LPALLOCATEBUFFER>("_MAPIAllocateBuffer")(size, out);
}
extern "C" SCODE WINAPI _MAPIAllocateMore(ULONG size, LPVOID root, LPVOID* out) {
  return RealEntry<LPALLOCATEMORE>("_MAPIAllocateMore")(size, root, out);
}

// These entries answer "no support" themselves and never reach Real(), so calling one does not
// load REALMAPI.DLL.
#define UNUSED_ENTRY(name) \
  extern "C" ULONG WINAPI name() { return static_cast<ULONG>(MAPI_E_NO_SUPPORT); }
UNUSED_ENTRY(MAPILogoff)
UNUSED_ENTRY(MAPISendMailA)
UNUSED_ENTRY(MAPISendDocumentsA)
UNUSED_ENTRY(MAPIFindNextA)
UNUSED_ENTRY(MAPIReadMailA)
UNUSED_ENTRY(MAPISaveMailA)
UNUSED_ENTRY(MAPIDeleteMailA)
UNUSED_ENTRY(MAPIAddressA)
UNUSED_ENTRY(MAPIDetailsA)
UNUSED_ENTRY(MAPIResolveNameA)
