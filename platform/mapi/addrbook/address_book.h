// The session's address book: its own root container over the providers' containers, entry identifiers
// routed to their providers, the single-name resolve and the address dialog.
#pragma once

#include <memory>
#include <string>

#include "book_providers.h"
#include "com_object.h"

namespace addrbook {

class AddressBook : public mapicom::PropObject<IAddrBook> {
 public:
  // Logs on every provider of the profile's `AddressBooks` section from `directory` (empty: the program
  // directory). With no provider the book is empty but works.
  static SCODE Open(const std::string& profileFile, ULONG_PTR uiParam, const std::string& directory, AddressBook** out,
                    mapiproviders::ProviderError& error);

  // Length 0: the root container. A container comes back as the address book's own object, whose new
  // entries go to its provider's root container.
  HRESULT STDMETHODCALLTYPE OpenEntry(ULONG cbEntryID, LPENTRYID lpEntryID, LPCIID lpInterface, ULONG ulFlags,
                                      ULONG* lpulObjType, LPUNKNOWN* lppUnk) override;
  // Flags 8 lets an ambiguous name be settled in a dialog; without it, or when the dialog is cancelled,
  // MAPI_W_AMBIGUOUS_NAME comes back with no results. MAPI_E_NOT_FOUND when nothing matches.
  HRESULT STDMETHODCALLTYPE ResolveName(ULONG_PTR ulUIParam, LPSTR lpszName, ULONG ulFlags, LPSTR* lppszDisplayName,
                                        ULONG* lpcbEntryID, LPENTRYID* lppEntryID, LPSTR* lppszAddrType) override;
  HRESULT STDMETHODCALLTYPE Address(ULONG_PTR* lpulUIParam, ULONG ulReserved1, ULONG ulReserved2,
                                    LPADRLIST* lppAdrList) override;
  MAPI_UNNAMED_SLOT(Slot20)
  MAPI_UNNAMED_SLOT(Slot21)
  MAPI_UNNAMED_SLOT(Slot22)

  const BookProviders& providers() const { return *providers_; }

 protected:
  SCODE Current(mapicom::PropBag& out) override;

 private:
  explicit AddressBook(std::unique_ptr<BookProviders> providers);
  std::unique_ptr<BookProviders> providers_;
};

}  // namespace addrbook
