// A support object for the provider's classes outside MAPI: the MAPI allocator's root and chained buffers
// with a count of the roots alive, table subscriptions and invalidations recorded.
#pragma once

#include <vector>

#include "mapi_early.h"

namespace booktest {

// Roots allocated and not yet freed.
size_t LiveRoots();
// Chained buffers of one root.
size_t ChainedOf(void* root);

#define BOOKTEST_SLOT(name) \
  HRESULT STDMETHODCALLTYPE name() override { return MAPI_E_NO_SUPPORT; }

class TestSupport : public IABSupport {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return MAPI_E_INTERFACE_NOT_SUPPORTED; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  HRESULT STDMETHODCALLTYPE GetMemAllocRoutines(LPALLOCATEBUFFER* allocate, LPALLOCATEMORE* more, LPFREEBUFFER* free,
                                                LPVOID* reserved) override;
  HRESULT STDMETHODCALLTYPE Subscribe(LPNOTIFKEY key, ULONG mask, LPNOTIFCALLBACK, LPVOID, ULONG flags,
                                      LPUNKNOWN* connection) override;
  BOOKTEST_SLOT(Slot5)
  BOOKTEST_SLOT(Slot6)
  BOOKTEST_SLOT(Slot7)
  BOOKTEST_SLOT(Slot8)
  BOOKTEST_SLOT(Slot9)
  BOOKTEST_SLOT(Slot10)
  BOOKTEST_SLOT(Slot11)
  HRESULT STDMETHODCALLTYPE MakeInvalid(ULONG, LPVOID object, ULONG refCount, ULONG) override;
  BOOKTEST_SLOT(Slot13)
  BOOKTEST_SLOT(Slot14)
  BOOKTEST_SLOT(Slot15)
  BOOKTEST_SLOT(Slot16)
  BOOKTEST_SLOT(Slot17)
  BOOKTEST_SLOT(Slot18)
  BOOKTEST_SLOT(Slot19)
  BOOKTEST_SLOT(Slot20)
  BOOKTEST_SLOT(Slot21)
  BOOKTEST_SLOT(Slot22)
  BOOKTEST_SLOT(Slot23)
  BOOKTEST_SLOT(Slot24)
  BOOKTEST_SLOT(Slot25)
  HRESULT STDMETHODCALLTYPE SetProviderUID(LPMAPIUID uid, ULONG) override;

  ULONG references = 1;
  std::vector<std::vector<BYTE>> subscribedKeys;
  std::vector<ULONG> subscribedFlags;
  std::vector<LPVOID> invalidated;
  std::vector<ULONG> invalidatedCounts;
  std::vector<MAPIUID> uids;
};

}  // namespace booktest
