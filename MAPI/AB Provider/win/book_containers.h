// The provider's containers over the container file: the read-only one that a container identifier opens
// and the modifiable one (opened without an identifier), which also creates and deletes entries.
#pragma once

#include <memory>
#include <string>

#include "book_library.h"
#include "book_tables.h"
#include "mapi_prop.h"
#include "prop_accessor.h"

namespace book {

class CBookContainer : public CMAPIProp<IABContainer> {
 public:
  // The caller adds the first reference and then calls Init.
  CBookContainer(const BookProviderTable* provider, BookLogon* logon, IABSupport* support);
  SCODE Init();

  HRESULT STDMETHODCALLTYPE GetContentsTable(ULONG flags, LPMAPITABLE* table) override;
  HRESULT STDMETHODCALLTYPE GetHierarchyTable(ULONG flags, LPMAPITABLE* table) override;
  HRESULT STDMETHODCALLTYPE OpenEntry(ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type,
                                      LPUNKNOWN* object) override;
  // The read-only container answers these slots too, so that a caller cannot run past its table.
  HRESULT STDMETHODCALLTYPE CreateEntry(ULONG, LPENTRYID, ULONG, LPMAPIPROP*) override { return MAPI_E_NO_SUPPORT; }
  HRESULT STDMETHODCALLTYPE DeleteEntries(LPENTRYLIST, ULONG, ULONG*, ULONG**, SCODE**) override {
    return MAPI_E_NO_SUPPORT;
  }

  const std::string& containerPath() const { return path_; }
  CBookContentsTable* contentsTable() const { return contents_; }
  const BookProviderTable* provider() const { return provider_; }
  const BookLogon* logon() const { return logon_; }

 protected:
  ~CBookContainer() override;

 private:
  void GiveUp(CMAPITable* table);

  std::unique_ptr<CPropAccessor> accessors_[6];
  CBookHierarchyTable* hierarchy_ = nullptr;
  const BookProviderTable* provider_;
  BookLogon* logon_;
  CBookContentsTable* contents_ = nullptr;
  std::string path_;  // the logon's container file
};

class CBookModContainer : public CBookContainer {
 public:
  CBookModContainer(const BookProviderTable* provider, BookLogon* logon, IABSupport* support);

  HRESULT STDMETHODCALLTYPE CreateEntry(ULONG size, LPENTRYID id, ULONG flags, LPMAPIPROP* entry) override;
  HRESULT STDMETHODCALLTYPE DeleteEntries(LPENTRYLIST entries, ULONG flags, ULONG* problems, ULONG** indexes,
                                          SCODE** statuses) override;

 protected:
  ~CBookModContainer() override;
};

}  // namespace book
