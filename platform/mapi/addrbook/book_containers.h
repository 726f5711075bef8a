// The containers the address book hands out: its root, and a provider's container seen through the book.
#pragma once

#include "address_book.h"

namespace addrbook {

// The root: its hierarchy lists every provider's containers, its contents every container's entries.
class RootContainer : public mapicom::PropObject<IABContainer> {
 public:
  explicit RootContainer(AddressBook* book);
  HRESULT STDMETHODCALLTYPE GetContentsTable(ULONG flags, LPMAPITABLE* out) override;
  HRESULT STDMETHODCALLTYPE GetHierarchyTable(ULONG flags, LPMAPITABLE* out) override;
  HRESULT STDMETHODCALLTYPE OpenEntry(ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type,
                                      LPUNKNOWN* out) override;
  HRESULT STDMETHODCALLTYPE CreateEntry(ULONG, LPENTRYID, ULONG, LPMAPIPROP*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE DeleteEntries(LPENTRYLIST, ULONG, ULONG*, ULONG**, SCODE**) override {
    return MAPI_E_NO_SUPPORT;
  }

 protected:
  SCODE Current(mapicom::PropBag& out) override;

 private:
  ~RootContainer() override;
  // A snapshot table of what `gather` collects from the providers.
  SCODE GatheredTable(SCODE (*gather)(const BookProviders&, std::vector<mapicom::PropBag>&),
                      const std::vector<uint32_t>& columns, LPMAPITABLE* out);
  AddressBook* book_;
};

// A provider's container: every call goes to it, but new and deleted entries go to the provider's root
// container, so that a container opened from a hierarchy row takes new entries whatever its own table of
// calls holds.
class HostedContainer : public mapicom::ComObject<IABContainer> {
 public:
  HostedContainer(AddressBook* book, const BookProvider* provider, IMAPIContainer* inner);

  HRESULT STDMETHODCALLTYPE GetLastError(HRESULT hr, ULONG flags, LPMAPIERROR* error) override {
    return inner_->GetLastError(hr, flags, error);
  }
  HRESULT STDMETHODCALLTYPE SaveChanges(ULONG flags) override { return inner_->SaveChanges(flags); }
  HRESULT STDMETHODCALLTYPE GetProps(LPSPropTagArray tags, ULONG* count, LPSPropValue* values) override {
    return inner_->GetProps(tags, count, values);
  }
  HRESULT STDMETHODCALLTYPE GetPropList(LPSPropTagArray* tags) override { return inner_->GetPropList(tags); }
  HRESULT STDMETHODCALLTYPE OpenProperty(ULONG tag, LPCIID iid, ULONG options, ULONG flags, LPUNKNOWN* out) override {
    return inner_->OpenProperty(tag, iid, options, flags, out);
  }
  HRESULT STDMETHODCALLTYPE SetProps(ULONG count, LPSPropValue values, LPSPropProblemArray* problems) override {
    return inner_->SetProps(count, values, problems);
  }
  HRESULT STDMETHODCALLTYPE DeleteProps(LPSPropTagArray tags, LPSPropProblemArray* problems) override {
    return inner_->DeleteProps(tags, problems);
  }
  MAPI_UNNAMED_SLOT(CopyTo)
  MAPI_UNNAMED_SLOT(GetNamesFromIDs)
  MAPI_UNNAMED_SLOT(GetIDsFromNames)
  MAPI_UNNAMED_SLOT(Slot13)
  MAPI_UNNAMED_SLOT(Slot14)
  MAPI_UNNAMED_SLOT(Slot15)
  MAPI_UNNAMED_SLOT(Slot16)
  MAPI_UNNAMED_SLOT(Slot17)
  MAPI_UNNAMED_SLOT(Slot18)
  HRESULT STDMETHODCALLTYPE GetContentsTable(ULONG flags, LPMAPITABLE* out) override {
    return inner_->GetContentsTable(flags, out);
  }
  HRESULT STDMETHODCALLTYPE GetHierarchyTable(ULONG flags, LPMAPITABLE* out) override {
    return inner_->GetHierarchyTable(flags, out);
  }
  HRESULT STDMETHODCALLTYPE OpenEntry(ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type,
                                      LPUNKNOWN* out) override {
    return book_->OpenEntry(size, id, iid, flags, type, out);
  }
  HRESULT STDMETHODCALLTYPE CreateEntry(ULONG size, LPENTRYID id, ULONG flags, LPMAPIPROP* out) override;
  HRESULT STDMETHODCALLTYPE DeleteEntries(LPENTRYLIST entries, ULONG flags, ULONG* problems, ULONG** indexes,
                                          SCODE** statuses) override;

 private:
  ~HostedContainer() override;
  SCODE Root(LPABCONT* out);

  AddressBook* book_;
  const BookProvider* provider_;
  IMAPIContainer* inner_;
};

}  // namespace addrbook
