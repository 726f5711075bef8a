/*
 * Serves a provider with allocation routines, subscription records, the disabling of its objects
 * and the list of its UIDs. Connections reach the subscription map through a weak pointer, so
 * either side may go first. Disabling an object replaces its vtable pointer with a shared table of
 * stubs, whose reference counts sit in a map keyed by the object's address. The interface methods
 * turn exceptions into a status, as none may cross a COM boundary.
 */
#include "book_support.h"

#include <cstring>

#include "boundary.h"
#include "provider_library.h"

namespace addrbook {

namespace {

// What an invalidated object answers: every slot reports MAPI_E_INVALID_OBJECT. The x64 convention lets the
// caller clean up, so one routine serves slots of any arguments. AddRef and Release keep a count of their own.
HRESULT STDMETHODCALLTYPE Invalid(void*) { return MAPI_E_INVALID_OBJECT; }

std::map<void*, ULONG>& InvalidRefs() {
  static std::map<void*, ULONG> refs;
  return refs;
}
HRESULT STDMETHODCALLTYPE InvalidQueryInterface(void*, REFIID, void** out) {
  if (out) *out = nullptr;
  return MAPI_E_INVALID_OBJECT;
}
ULONG STDMETHODCALLTYPE InvalidAddRef(void* self) { return ++InvalidRefs()[self]; }
ULONG STDMETHODCALLTYPE InvalidRelease(void* self) {
  auto it = InvalidRefs().find(self);
  // An unknown address or a count already at 0 answers 0, so the unsigned count cannot wrap.
  if (it == InvalidRefs().end() || it->second == 0) return 0;
  return --it->second;
}

constexpr size_t kInvalidSlots = 64;  // more than any interface of the layout has

void* const* InvalidTable() {
  static void* table[kInvalidSlots];
  // Slot 0 doubles as the mark that the table is filled. Slots 0 to 2 follow the order of
  // IUnknown.
  if (!table[0]) {
    for (void*& slot : table) slot = reinterpret_cast<void*>(&Invalid);
    table[0] = reinterpret_cast<void*>(&InvalidQueryInterface);
    table[1] = reinterpret_cast<void*>(&InvalidAddRef);
    table[2] = reinterpret_cast<void*>(&InvalidRelease);
  }
  return table;
}

}  // namespace

HRESULT BookSupport::GetMemAllocRoutines(LPALLOCATEBUFFER* allocate, LPALLOCATEMORE* more, LPFREEBUFFER* free,
                                         LPVOID* reserved) try {
  mapiproviders::HandOutMemoryRoutines(allocate, more, free, reserved);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT BookSupport::Subscribe(LPNOTIFKEY key, ULONG mask, LPNOTIFCALLBACK callback, LPVOID context, ULONG,
                               LPUNKNOWN* connection) try {
  if (!key || !callback || !connection) return MAPI_E_INVALID_PARAMETER;
  // The key's bytes are copied below, so the caller's key need not outlive the call.
  unsigned id = nextSubscription_++;
  (*subscriptions_)[id] = Subscription{std::vector<BYTE>(key->ab, key->ab + key->cb), mask, callback, context};
  std::weak_ptr<std::map<unsigned, Subscription>> list = subscriptions_;
  *connection = new mapicom::Connection([list, id]() {
    if (auto l = list.lock()) l->erase(id);
  });
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT BookSupport::MakeInvalid(ULONG, LPVOID object, ULONG refCount, ULONG) try {
  if (!object) return MAPI_E_INVALID_PARAMETER;
  // Later releases count down from refCount: handed 1, the first Release answers 0.
  InvalidRefs()[object] = refCount;
  *static_cast<void* const**>(object) = InvalidTable();
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT BookSupport::SetProviderUID(LPMAPIUID uid, ULONG) try {
  if (!uid) return MAPI_E_INVALID_PARAMETER;
  uids_.push_back(*uid);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

bool BookSupport::Owns(const void* entryId, ULONG size) const {
  // The UID follows 4 leading bytes, so an identifier under 4 + 16 = 20 bytes belongs to no one.
  if (!entryId || size < 4 + sizeof(MAPIUID)) return false;
  const BYTE* uid = static_cast<const BYTE*>(entryId) + 4;
  for (const MAPIUID& u : uids_)
    if (std::memcmp(u.ab, uid, sizeof u.ab) == 0) return true;
  return false;
}

}  // namespace addrbook
