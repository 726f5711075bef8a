// The support object an address book provider is handed at logon: memory routines, table subscriptions,
// invalidation of objects the provider gives up, and the registration of the provider's UID.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "com_object.h"
#include "mapi_spi.h"

namespace addrbook {

class BookSupport : public mapicom::ComObject<IABSupport> {
 public:
  HRESULT STDMETHODCALLTYPE GetMemAllocRoutines(LPALLOCATEBUFFER* allocate, LPALLOCATEMORE* more, LPFREEBUFFER* free,
                                                LPVOID* reserved) override;
  // Table subscriptions (flags NOTIFY_TABLE_SUBSCRIPTION); releasing the connection ends one.
  HRESULT STDMETHODCALLTYPE Subscribe(LPNOTIFKEY key, ULONG mask, LPNOTIFCALLBACK callback, LPVOID context, ULONG flags,
                                      LPUNKNOWN* connection) override;
  // The object's calls all answer MAPI_E_INVALID_OBJECT from now on; its memory stays the provider's.
  HRESULT STDMETHODCALLTYPE MakeInvalid(ULONG flags, LPVOID object, ULONG refCount, ULONG methods) override;
  HRESULT STDMETHODCALLTYPE SetProviderUID(LPMAPIUID uid, ULONG flags) override;

  MAPI_UNNAMED_SLOT(Slot5)
  MAPI_UNNAMED_SLOT(Slot6)
  MAPI_UNNAMED_SLOT(Slot7)
  MAPI_UNNAMED_SLOT(Slot8)
  MAPI_UNNAMED_SLOT(Slot9)
  MAPI_UNNAMED_SLOT(Slot10)
  MAPI_UNNAMED_SLOT(Slot11)
  MAPI_UNNAMED_SLOT(Slot13)
  MAPI_UNNAMED_SLOT(Slot14)
  MAPI_UNNAMED_SLOT(Slot15)
  MAPI_UNNAMED_SLOT(Slot16)
  MAPI_UNNAMED_SLOT(Slot17)
  MAPI_UNNAMED_SLOT(Slot18)
  MAPI_UNNAMED_SLOT(Slot19)
  MAPI_UNNAMED_SLOT(Slot20)
  MAPI_UNNAMED_SLOT(Slot21)
  MAPI_UNNAMED_SLOT(Slot22)
  MAPI_UNNAMED_SLOT(Slot23)
  MAPI_UNNAMED_SLOT(Slot24)
  MAPI_UNNAMED_SLOT(Slot25)

  // The UIDs the provider registered: entry identifiers carrying one of them (bytes 4 to 19) are its.
  bool Owns(const void* entryId, ULONG size) const;
  size_t subscriptions() const { return subscriptions_->size(); }

 private:
  struct Subscription {
    std::vector<BYTE> key;
    ULONG mask;
    LPNOTIFCALLBACK callback;
    LPVOID context;
  };
  std::vector<MAPIUID> uids_;
  // Shared with the connections, which may outlive the support object.
  std::shared_ptr<std::map<unsigned, Subscription>> subscriptions_ =
      std::make_shared<std::map<unsigned, Subscription>>();
  unsigned nextSubscription_ = 1;
};

}  // namespace addrbook
