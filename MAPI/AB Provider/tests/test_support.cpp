/*
 * Stands in for the MAPI support object in tests, with malloc behind the three allocator routines.
 * One static map ties each root buffer to the buffers chained to it, so freeing a root frees its
 * chain and the tests can count what is still alive. Subscriptions, invalidations and provider
 * identifiers are appended to the object's public vectors for tests to inspect.
 */
#include "test_support.h"

#include <cstdlib>
#include <cstring>
#include <map>

namespace booktest {

namespace {

std::map<void*, std::vector<void*>>& Roots() {
  static std::map<void*, std::vector<void*>> roots;
  return roots;
}

SCODE STDMETHODCALLTYPE Allocate(ULONG size, LPVOID* out) {
  *out = std::malloc(size == 0 ? 1 : size);
  // Indexing enters the root with an empty chain, so it counts as alive even if nothing is chained
  // to it.
  Roots()[*out];
  return S_OK;
}

SCODE STDMETHODCALLTYPE More(ULONG size, LPVOID root, LPVOID* out) {
  auto it = Roots().find(root);
  // A chained buffer is not a key of the map, so chaining to one is refused.
  if (it == Roots().end()) return MAPI_E_INVALID_PARAMETER;
  *out = std::malloc(size == 0 ? 1 : size);
  it->second.push_back(*out);
  return S_OK;
}

ULONG STDMETHODCALLTYPE Free(LPVOID root) {
  if (root == nullptr) return 0;
  auto it = Roots().find(root);
  if (it == Roots().end()) std::abort();  // not a root: a fault of the code under test
  for (void* chained : it->second) std::free(chained);
  std::free(root);
  Roots().erase(it);
  return 0;
}

class Connection : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return MAPI_E_INTERFACE_NOT_SUPPORTED; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is copied first because the member is gone after the delete.
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  virtual ~Connection() = default;
  ULONG references_ = 1;
};

}  // namespace

size_t LiveRoots() { return Roots().size(); }

size_t ChainedOf(void* root) {
  auto it = Roots().find(root);
  // Zero stands both for an unknown root and for one without a chain.
  return it == Roots().end() ? 0 : it->second.size();
}

HRESULT TestSupport::GetMemAllocRoutines(LPALLOCATEBUFFER* allocate, LPALLOCATEMORE* more, LPFREEBUFFER* free,
                                         LPVOID* reserved) {
  *allocate = Allocate;
  *more = More;
  *free = Free;
  if (reserved != nullptr) *reserved = nullptr;
  return S_OK;
}

HRESULT TestSupport::Subscribe(LPNOTIFKEY key, ULONG, LPNOTIFCALLBACK, LPVOID, ULONG flags, LPUNKNOWN* connection) {
  // The key's bytes are copied, so the record outlives the caller's key.
  subscribedKeys.emplace_back(key->ab, key->ab + key->cb);
  subscribedFlags.push_back(flags);
  *connection = new Connection;
  return S_OK;
}

HRESULT TestSupport::MakeInvalid(ULONG, LPVOID object, ULONG refCount, ULONG) {
  invalidated.push_back(object);
  invalidatedCounts.push_back(refCount);
  return S_OK;
}

HRESULT TestSupport::SetProviderUID(LPMAPIUID uid, ULONG) {
  uids.push_back(*uid);
  return S_OK;
}

}  // namespace booktest
