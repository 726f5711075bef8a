// The address book providers of a profile, logged on for one address book: loaded by full path from the
// program directory, each with its support object; entry identifiers go to the provider whose UID they
// carry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book_support.h"
#include "convert.h"
#include "provider_library.h"

namespace addrbook {

struct BookProvider {
  std::string section;
  mapiproviders::ProviderLibrary library;
  const BookProviderTable* table = nullptr;
  BookSupport* support = nullptr;
  LPABLOGON logon = nullptr;
};

class BookProviders {
 public:
  BookProviders() = default;
  ~BookProviders();
  BookProviders(const BookProviders&) = delete;
  BookProviders& operator=(const BookProviders&) = delete;

  // Every provider of the `AddressBooks` section, or none (and `error` names the library).
  SCODE LogonAll(const std::string& profileFile, ULONG_PTR uiParam, const std::string& directory,
                 mapiproviders::ProviderError& error);
  const std::vector<std::unique_ptr<BookProvider>>& all() const { return providers_; }

  // The provider's object for the identifier: MAPI_E_INVALID_ENTRYID when no provider owns it.
  SCODE OpenEntry(ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type, LPUNKNOWN* out) const;
  // A provider's root container (opened without an identifier): where its new entries are created.
  static SCODE OpenRoot(const BookProvider& provider, LPABCONT* out);

 private:
  bool LogonOne(const std::string& profileFile, ULONG_PTR uiParam, const std::string& directory,
                const std::string& section, mapiproviders::ProviderError& error);
  void LogoffAll();

  std::vector<std::unique_ptr<BookProvider>> providers_;
};

// Every row of a provider's table in the given columns.
SCODE ReadRows(LPMAPITABLE table, const std::vector<uint32_t>& columns, std::vector<mapicom::PropBag>& rows);

}  // namespace addrbook
