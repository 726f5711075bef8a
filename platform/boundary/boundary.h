// No C++ exception may leave through a window procedure, a library export, an entry point of the transport
// or a COM method: the caller is not our code, and each library carries its own run time. Each such function
// is a function-try-block whose handler gives the function's own failure:
//
//   HRESULT STDMETHODCALLTYPE TableObject::QueryRows(LONG count, ULONG flags, LPSRowSet* rows) try {
//     ...
//   } catch (...) {
//     return boundary::FailureStatus();
//   }
#pragma once

#include <new>

#include "mapi_status.h"

namespace boundary {

// The base of what is thrown as a pointer (the framework's exceptions), so that a handler can delete it.
class ThrownObject {
 public:
  virtual bool OutOfMemory() const { return false; }
  virtual void Discard() = 0;

 protected:
  ~ThrownObject() = default;
};

// Only inside a handler: whether memory ran out. A thrown object is deleted.
inline bool CaughtOutOfMemory() noexcept {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return true;
  } catch (ThrownObject* thrown) {
    bool outOfMemory = thrown->OutOfMemory();
    thrown->Discard();
    return outOfMemory;
  } catch (...) {
    return false;
  }
}

// Only inside a handler: the status of a call that ended in an exception.
inline SCODE FailureStatus() noexcept { return CaughtOutOfMemory() ? MAPI_E_NOT_ENOUGH_MEMORY : MAPI_E_CALL_FAILED; }

// Sets a busy flag for the length of one call, and clears it however the call is left.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyScope() { busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};

}  // namespace boundary
