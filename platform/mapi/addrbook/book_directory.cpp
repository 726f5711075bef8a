/*
 * Walks the providers in their logon order and appends what their tables hold to the caller's
 * rows. GatherEntries first runs GatherContainers, then opens each container by its PR_ENTRYID and
 * reads its contents. The first failure ends either walk, and rows appended before it stay in the
 * vector.
 */
#include "book_directory.h"

namespace addrbook {

SCODE GatherContainers(const BookProviders& providers, std::vector<mapicom::PropBag>& rows) {
  for (const auto& provider : providers.all()) {
    LPABCONT root = nullptr;
    SCODE sc = BookProviders::OpenRoot(*provider, &root);
    if (MapiFailed(sc)) return sc;
    LPMAPITABLE table = nullptr;
    sc = root->GetHierarchyTable(0, &table);
    // The table exists only on success; sc then carries the status of the read past the release of
    // the root.
    if (!MapiFailed(sc)) {
      sc = ReadRows(table, kHierarchyColumns, rows);
      table->Release();
    }
    root->Release();
    if (MapiFailed(sc)) return sc;
  }
  return S_OK;
}

SCODE GatherEntries(const BookProviders& providers, std::vector<mapicom::PropBag>& rows) {
  std::vector<mapicom::PropBag> containers;
  SCODE sc = GatherContainers(providers, containers);
  if (MapiFailed(sc)) return sc;
  for (const mapicom::PropBag& container : containers) {
    std::string id = container.Text(PR_ENTRYID);
    ULONG type = 0;
    LPUNKNOWN object = nullptr;
    sc = providers.OpenEntry(static_cast<ULONG>(id.size()), reinterpret_cast<LPENTRYID>(id.data()), nullptr, 0, &type,
                             &object);
    if (MapiFailed(sc)) return sc;
    LPMAPITABLE table = nullptr;
    // An object of another type becomes an error before the cast, and is still released below.
    sc =
        type == MAPI_ABCONT ? static_cast<IMAPIContainer*>(object)->GetContentsTable(0, &table) : MAPI_E_INVALID_OBJECT;
    if (!MapiFailed(sc)) {
      sc = ReadRows(table, kContentsColumns, rows);
      table->Release();
    }
    object->Release();
    if (MapiFailed(sc)) return sc;
  }
  return S_OK;
}

}  // namespace addrbook
