// Figures of the message store through its interfaces: listing a folder of 10,000 messages with the
// message list's seven columns, delivering 1,000 messages of 20 KB, and CompareEntryIDs.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "mapi_memory.h"
#include "store_objects.h"

using namespace mapicom;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void Check(HRESULT hr, const char* what) {
  if (MapiFailed(hr)) {
    std::fprintf(stderr, "store_bench: %s failed (0x%08lX)\n", what, static_cast<unsigned long>(hr));
    std::exit(1);
  }
}

std::string EntryId(IMAPIProp* object) {
  SizedSPropTagArray<1> tags = {1, {PR_ENTRYID}};
  ULONG count;
  LPSPropValue v;
  Check(object->GetProps(tags.get(), &count, &v), "GetProps");
  std::string id(reinterpret_cast<char*>(v[0].Value.bin.lpb), v[0].Value.bin.cb);
  Free(v);
  return id;
}

// A message as a reception module leaves it: the list's properties, a body and one recipient.
void Fill(LPMESSAGE m, int n, const std::string& body) {
  std::string subject = "Message number " + std::to_string(n);
  SPropValue v[6] = {};
  v[0].ulPropTag = PR_SUBJECT;
  v[0].Value.lpszA = &subject[0];
  v[1].ulPropTag = PR_SENDER_NAME;
  v[1].Value.lpszA = const_cast<char*>("Sender Name");
  v[2].ulPropTag = PR_PRIORITY;
  v[2].Value.l = n % 3 - 1;
  v[3].ulPropTag = PR_CLIENT_SUBMIT_TIME;
  v[3].Value.li.QuadPart = 1000000 + n;
  v[4].ulPropTag = PR_MESSAGE_DELIVERY_TIME;
  v[4].Value.li.QuadPart = 2000000 + n;
  v[5].ulPropTag = PR_BODY;
  v[5].Value.lpszA = const_cast<char*>(body.c_str());
  Check(m->SetProps(6, v, nullptr), "SetProps");
  SPropValue r[3] = {};
  r[0].ulPropTag = PR_RECIPIENT_TYPE;
  r[0].Value.l = MAPI_TO;
  r[1].ulPropTag = PR_DISPLAY_NAME;
  r[1].Value.lpszA = const_cast<char*>("Reader");
  r[2].ulPropTag = PR_EMAIL_ADDRESS;
  r[2].Value.lpszA = const_cast<char*>("reader@example.com");
  struct {
    ULONG type, count;
    ADRENTRY entry;
  } group = {MAPI_TO, 1, {1, 3, r}};
  struct {
    ULONG count;
    void* group;
  } list = {1, &group};
  Check(m->ModifyRecipients(MODRECIP_ADD, reinterpret_cast<LPADRLIST>(&list)), "ModifyRecipients");
}

LPMAPIFOLDER NewFolder(LPMAPIFOLDER parent, const char* name) {
  LPMAPIFOLDER f;
  Check(parent->CreateFolder(FOLDER_GENERIC, const_cast<char*>(name), nullptr, nullptr, 0, &f), "CreateFolder");
  return f;
}

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / "mapi_store_bench").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    std::shared_ptr<OpenStore> open;
    Check(OpenStore::Get(dir, "Bench", "bench", true, open), "open store");
    auto* store = new MsgStoreObject(open);
    ULONG type;
    LPUNKNOWN unknown;
    Check(store->OpenEntry(0, nullptr, nullptr, MAPI_MODIFY, &type, &unknown), "OpenEntry root");
    auto* root = reinterpret_cast<LPMAPIFOLDER>(unknown);
    LPMAPIFOLDER staging = NewFolder(root, "Staging"), big = NewFolder(root, "Big");

    // 10,000 messages: 100 made one by one, then copied 100 times (one record a copy).
    std::string body(2000, 'x');
    std::vector<std::string> ids;
    for (int n = 0; n < 100; ++n) {
      LPMESSAGE m;
      Check(staging->CreateMessage(nullptr, 0, &m), "CreateMessage");
      Fill(m, n, body);
      Check(m->SaveChanges(0), "SaveChanges");
      ids.push_back(EntryId(m));
      m->Release();
    }
    std::vector<SBinary> bins;
    for (std::string& id : ids)
      bins.push_back(SBinary{static_cast<ULONG>(id.size()), reinterpret_cast<LPBYTE>(&id[0])});
    ENTRYLIST list = {static_cast<ULONG>(bins.size()), bins.data()};
    for (int copy = 0; copy < 100; ++copy)
      Check(staging->CopyMessages(&list, big, 0, nullptr, 0, nullptr), "CopyMessages");
    SSortOrderSet by_delivery = {1, {{PR_MESSAGE_DELIVERY_TIME, TABLE_SORT_ASCEND}}};
    Check(root->SaveContentsSort(&by_delivery, RECURSIVE_SORT), "SaveContentsSort");

    auto start = Clock::now();
    LPMAPITABLE table;
    Check(big->GetContentsTable(0, &table), "GetContentsTable");
    SizedSPropTagArray<7> columns = {
        7,
        {PR_MESSAGE_FLAGS, PR_PRIORITY, PR_SENDER_NAME, PR_DISPLAY_TO, PR_CLIENT_SUBMIT_TIME, PR_SUBJECT, PR_ENTRYID}};
    ULONG count;
    Check(table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr), "SeekRow");
    Check(table->GetRowCount(0, &count), "GetRowCount");
    Check(table->SetColumns(columns.get(), 0), "SetColumns");
    LPSRowSet rows;
    Check(table->QueryRows(static_cast<LONG>(count), 0, &rows), "QueryRows");
    ULONG listed = rows->cRows;
    FreeRowSet(rows);
    table->Release();
    double listing = Seconds(start);

    std::string big_body(20 * 1024, 'y');
    ULONG cb;
    LPENTRYID intray_id;
    Check(store->GetReceiveFolder(nullptr, 0, &cb, &intray_id), "GetReceiveFolder");
    Check(store->OpenEntry(cb, intray_id, nullptr, MAPI_MODIFY, &type, &unknown), "OpenEntry in-tray");
    Free(intray_id);
    auto* intray = reinterpret_cast<LPMAPIFOLDER>(unknown);
    start = Clock::now();
    for (int n = 0; n < 1000; ++n) {
      LPMESSAGE m;
      Check(intray->CreateMessage(nullptr, 0, &m), "CreateMessage");
      Fill(m, n, big_body);
      Check(m->SaveChanges(0), "SaveChanges");
      m->Release();
    }
    double delivery = Seconds(start);

    std::string a = ids[0], b = ids[1];
    ULONG same = 0, equal = 0;
    const int compares = 1000000;
    start = Clock::now();
    for (int n = 0; n < compares; ++n) {
      store->CompareEntryIDs(static_cast<ULONG>(a.size()), reinterpret_cast<LPENTRYID>(&a[0]),
                             static_cast<ULONG>((n & 1 ? a : b).size()),
                             reinterpret_cast<LPENTRYID>(&(n & 1 ? a : b)[0]), 0, &same);
      equal += same;
    }
    double compare = Seconds(start);

    std::printf("listing %lu rows, seven columns: %.3f s (target under 0.2 s)\n", static_cast<unsigned long>(listed),
                listing);
    std::printf("delivery of 1000 messages of 20 KB: %.0f messages/s (target above 500)\n", 1000 / delivery);
    std::printf("CompareEntryIDs: %.0f ns a call (%lu equal of %d)\n", compare * 1e9 / compares,
                static_cast<unsigned long>(equal), compares);
    intray->Release();
    big->Release();
    staging->Release();
    root->Release();
    store->Release();
  }
  std::filesystem::remove_all(dir);
  return 0;
}
