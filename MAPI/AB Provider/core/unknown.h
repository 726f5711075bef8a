// The base of every object the provider hands out: the reference count and the MAPI memory routines of the
// support object it was made with.
#pragma once

#include "mapi_early.h"

namespace book {

// The support object's memory routines, in the order its memory service hands them out.
struct BookMemory {
  LPALLOCATEBUFFER allocate = nullptr;
  LPALLOCATEMORE more = nullptr;
  LPFREEBUFFER free = nullptr;
  LPVOID reserved = nullptr;  // the fourth routine, never called
};

BookMemory MemoryOf(IABSupport* support);

template <class Interface>
class CUnknown : public Interface {
 public:
  // Only IID_IUnknown is answered.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) noexcept override {
    if (out == nullptr) return MAPI_E_INVALID_PARAMETER;
    if (!(iid == IID_IUnknown)) return MAPI_E_INTERFACE_NOT_SUPPORTED;
    *out = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() noexcept override {
    if (references_ == 0) return 0;
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  ULONG references() const { return references_; }
  IABSupport* support() const { return support_; }
  const BookMemory& memory() const { return memory_; }

 protected:
  // The count starts at 0: the creator adds the first reference. The object holds one on the support
  // object, so that it may outlive the logon it was made under.
  explicit CUnknown(IABSupport* support) : support_(support), memory_(MemoryOf(support)) {
    if (support_ != nullptr) support_->AddRef();
  }
  virtual ~CUnknown() {
    if (support_ != nullptr) support_->Release();
  }
  CUnknown(const CUnknown&) = delete;
  CUnknown& operator=(const CUnknown&) = delete;

 private:
  ULONG references_ = 0;
  IABSupport* support_;
  BookMemory memory_;
};

}  // namespace book
