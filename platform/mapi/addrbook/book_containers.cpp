#include "book_containers.h"

#include "boundary.h"
#include "book_directory.h"
#include "table_object.h"

namespace addrbook {

namespace {

std::vector<mapistore::TableRow> Keyed(std::vector<mapicom::PropBag> bags) {
  std::vector<mapistore::TableRow> rows;
  for (size_t i = 0; i < bags.size(); ++i) {
    mapistore::TableRow row;
    row.key = i + 1;
    row.props = std::move(bags[i]);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

RootContainer::RootContainer(AddressBook* book) : book_(book) { book_->AddRef(); }

RootContainer::~RootContainer() { book_->Release(); }

SCODE RootContainer::Current(mapicom::PropBag& out) {
  out.Set(mapicom::Prop::Number(PR_OBJECT_TYPE, MAPI_ABCONT));
  out.Set(mapicom::Prop::Binary(PR_ENTRYID, ""));
  out.Set(mapicom::Prop::Text(PR_DISPLAY_NAME, ""));
  out.Set(mapicom::Prop::Number(PR_CONTAINER_FLAGS, 0));
  return S_OK;
}

HRESULT RootContainer::GetHierarchyTable(ULONG, LPMAPITABLE* out) try {
  return GatheredTable(GatherContainers, kHierarchyColumns, out);
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT RootContainer::GetContentsTable(ULONG, LPMAPITABLE* out) try {
  return GatheredTable(GatherEntries, kContentsColumns, out);
} catch (...) {
  return boundary::FailureStatus();
}

SCODE RootContainer::GatheredTable(SCODE (*gather)(const BookProviders&, std::vector<mapicom::PropBag>&),
                                   const std::vector<uint32_t>& columns, LPMAPITABLE* out) {
  if (!out) return MAPI_E_INVALID_PARAMETER;
  std::vector<mapicom::PropBag> rows;
  SCODE sc = gather(book_->providers(), rows);
  if (MapiFailed(sc)) return sc;
  *out = new mapicom::TableObject(columns, Keyed(std::move(rows)));
  return S_OK;
}

HRESULT RootContainer::OpenEntry(ULONG size, LPENTRYID id, LPCIID iid, ULONG flags, ULONG* type, LPUNKNOWN* out) try {
  return book_->OpenEntry(size, id, iid, flags, type, out);
} catch (...) {
  return boundary::FailureStatus();
}

HostedContainer::HostedContainer(AddressBook* book, const BookProvider* provider, IMAPIContainer* inner)
    : book_(book), provider_(provider), inner_(inner) {
  book_->AddRef();
}

HostedContainer::~HostedContainer() {
  inner_->Release();
  book_->Release();
}

SCODE HostedContainer::Root(LPABCONT* out) { return BookProviders::OpenRoot(*provider_, out); }

HRESULT HostedContainer::CreateEntry(ULONG size, LPENTRYID id, ULONG flags, LPMAPIPROP* out) try {
  LPABCONT root = nullptr;
  SCODE sc = Root(&root);
  if (MapiFailed(sc)) return sc;
  sc = root->CreateEntry(size, id, flags, out);
  root->Release();
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT HostedContainer::DeleteEntries(LPENTRYLIST entries, ULONG flags, ULONG* problems, ULONG** indexes,
                                       SCODE** statuses) try {
  LPABCONT root = nullptr;
  SCODE sc = Root(&root);
  if (MapiFailed(sc)) return sc;
  sc = root->DeleteEntries(entries, flags, problems, indexes, statuses);
  root->Release();
  return sc;
} catch (...) {
  return boundary::FailureStatus();
}

}  // namespace addrbook
