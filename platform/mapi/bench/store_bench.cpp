// Figures of the message store through its interfaces, for scripts/bench-mapi-store.
//   mapi_store_bench fill DIR COUNT   adds COUNT messages of about 20 KB (15 to 25 KB, subjects and senders
//                                     of varied lengths) to the IN-TRAY of the store in DIR
//   mapi_store_bench measure DIR      prints one "name value" line per figure of the store in DIR
//   mapi_store_bench                  the figures that need no prepared store (CompareEntryIDs)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mapi_memory.h"
#include "store_file.h"
#include "store_objects.h"
#include "store_spool.h"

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

// A message as a reception module leaves it: the list's properties, a body and one recipient.
void Fill(LPMESSAGE m, int n, const std::string& body) {
  static const char* const topics[] = {
      "the report", "lunch",    "the meeting on Thursday",
      "a question", "invoices", "the new mail store and what it keeps when the disk fails"};
  std::string subject = "Message number " + std::to_string(n) + " about " + topics[n % 6];
  std::string sender = "Sender " + std::string(static_cast<size_t>(n % 13), 'q') + std::to_string(n % 97);
  SPropValue v[6] = {};
  v[0].ulPropTag = PR_SUBJECT;
  v[0].Value.lpszA = &subject[0];
  v[1].ulPropTag = PR_SENDER_NAME;
  v[1].Value.lpszA = &sender[0];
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

// The store of a directory through its interfaces, opened for writing.
struct Bench {
  explicit Bench(const std::string& dir) {
    Check(OpenStore::Get(dir, "Bench", "bench", true, open), "open store");
    store = new MsgStoreObject(open);
  }
  ~Bench() { store->Release(); }

  LPMAPIFOLDER Folder(const std::string& entry_id) {
    ULONG type;
    LPUNKNOWN unknown;
    Check(store->OpenEntry(static_cast<ULONG>(entry_id.size()),
                           reinterpret_cast<LPENTRYID>(const_cast<char*>(entry_id.data())), nullptr, MAPI_MODIFY, &type,
                           &unknown),
          "OpenEntry");
    return reinterpret_cast<LPMAPIFOLDER>(unknown);
  }
  LPMAPIFOLDER InTray() {
    ULONG cb;
    LPENTRYID id;
    Check(store->GetReceiveFolder(nullptr, 0, &cb, &id), "GetReceiveFolder");
    std::string bytes(reinterpret_cast<char*>(id), cb);
    Free(id);
    return Folder(bytes);
  }

  std::shared_ptr<OpenStore> open;
  MsgStoreObject* store;
};

uint64_t FileSize(const std::string& dir) { return std::filesystem::file_size(dir + "/STORE.DAT"); }

int FillStore(const std::string& dir, int count) {
  Bench bench(dir);
  LPMAPIFOLDER intray = bench.InTray();
  for (int n = 0; n < count; ++n) {
    LPMESSAGE m;
    Check(intray->CreateMessage(nullptr, 0, &m), "CreateMessage");
    std::string body(15000 + static_cast<size_t>(n) * 7919 % 10000, 'y');
    body.replace(0, 10, std::to_string(1000000000 + n));
    Fill(m, n, body);
    Check(m->SaveChanges(0), "SaveChanges");
    m->Release();
  }
  intray->Release();
  return 0;
}

// Lists the folder with the message list's seven columns; gives the time and the rows.
double ListFolder(LPMAPIFOLDER folder, ULONG& listed) {
  auto start = Clock::now();
  LPMAPITABLE table;
  Check(folder->GetContentsTable(0, &table), "GetContentsTable");
  SizedSPropTagArray<7> columns = {
      7, {PR_MESSAGE_FLAGS, PR_PRIORITY, PR_SENDER_NAME, PR_DISPLAY_TO, PR_CLIENT_SUBMIT_TIME, PR_SUBJECT, PR_ENTRYID}};
  ULONG count;
  Check(table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr), "SeekRow");
  Check(table->GetRowCount(0, &count), "GetRowCount");
  Check(table->SetColumns(columns.get(), 0), "SetColumns");
  LPSRowSet rows;
  Check(table->QueryRows(static_cast<LONG>(count), 0, &rows), "QueryRows");
  listed = rows->cRows;
  FreeRowSet(rows);
  table->Release();
  return Seconds(start);
}

// Received mail as the spooler and a reception module handle it: a new inbound message, the module's save,
// the spooler's delivery.
double Receive(spoolerhost::StoreSpool& spool, int count) {
  std::string body(20 * 1024, 'r');
  auto start = Clock::now();
  for (int n = 0; n < count; ++n) {
    LPMESSAGE m;
    Check(spool.CreateInbound(&m), "CreateInbound");
    Fill(m, n, body);
    Check(m->SaveChanges(0), "SaveChanges");
    Check(spool.DeliverInbound(m), "DeliverInbound");
    m->Release();
  }
  return Seconds(start);
}

int Measure(const std::string& dir) {
  double open = 1e9;
  for (int round = 0; round < 3; ++round) {
    auto start = Clock::now();
    std::unique_ptr<Bench> bench(new Bench(dir));
    open = std::min(open, Seconds(start));
  }
  Bench bench(dir);
  LPMAPIFOLDER intray = bench.InTray();
  ULONG listed = 0;
  double first = ListFolder(intray, listed);
  double again = ListFolder(intray, listed);

  spoolerhost::StoreSpool spool(bench.store);
  const int steps = 20;
  auto start = Clock::now();
  size_t queued = 0;
  for (int n = 0; n < steps; ++n) queued += spool.Submitted().size();
  double step = Seconds(start) / steps;

  const int received = 1000;
  uint64_t size_before = FileSize(dir);
  uint64_t flushes_before = mapistore::FlushCount();
  double receiving = Receive(spool, received);
  double growth = static_cast<double>(FileSize(dir) - size_before) / received;
  double flushes = static_cast<double>(mapistore::FlushCount() - flushes_before) / received;

  std::printf("open_s %.4f\n", open);
  std::printf("rows %lu\n", static_cast<unsigned long>(listed));
  std::printf("list_first_s %.4f\n", first);
  std::printf("list_again_s %.4f\n", again);
  std::printf("spooler_step_ms %.3f\n", step * 1000);
  std::printf("spooler_idle_cpu_pct %.3f\n", step / 2.0 * 100);  // one step every 2 s
  std::printf("queued %lu\n", static_cast<unsigned long>(queued / steps));
  std::printf("receive_per_s %.0f\n", received / receiving);
  std::printf("bytes_per_message %.0f\n", growth);
  std::printf("flushes_per_message %.2f\n", flushes);
  intray->Release();
  return 0;
}

int CompareIds() {
  std::string dir = (std::filesystem::temp_directory_path() / "mapi_store_bench").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  FillStore(dir, 2);
  {
    Bench bench(dir);
    LPMAPIFOLDER intray = bench.InTray();
    LPMAPITABLE table;
    Check(intray->GetContentsTable(0, &table), "GetContentsTable");
    SizedSPropTagArray<1> columns = {1, {PR_ENTRYID}};
    Check(table->SetColumns(columns.get(), 0), "SetColumns");
    LPSRowSet rows;
    Check(table->QueryRows(2, 0, &rows), "QueryRows");
    std::string a(reinterpret_cast<char*>(rows->aRow[0].lpProps[0].Value.bin.lpb),
                  rows->aRow[0].lpProps[0].Value.bin.cb);
    std::string b(reinterpret_cast<char*>(rows->aRow[1].lpProps[0].Value.bin.lpb),
                  rows->aRow[1].lpProps[0].Value.bin.cb);
    FreeRowSet(rows);
    table->Release();
    ULONG same = 0, equal = 0;
    const int compares = 1000000;
    auto start = Clock::now();
    for (int n = 0; n < compares; ++n) {
      bench.store->CompareEntryIDs(static_cast<ULONG>(a.size()), reinterpret_cast<LPENTRYID>(&a[0]),
                                   static_cast<ULONG>((n & 1 ? a : b).size()),
                                   reinterpret_cast<LPENTRYID>(&(n & 1 ? a : b)[0]), 0, &same);
      equal += same;
    }
    std::printf("CompareEntryIDs: %.0f ns a call (%lu equal of %d)\n", Seconds(start) * 1e9 / compares,
                static_cast<unsigned long>(equal), compares);
    intray->Release();
  }
  std::filesystem::remove_all(dir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "fill" && argc == 4) return FillStore(argv[2], std::atoi(argv[3]));
  if (command == "measure" && argc == 3) return Measure(argv[2]);
  if (argc == 1) return CompareIds();
  std::fprintf(stderr, "usage: mapi_store_bench [fill DIR COUNT | measure DIR]\n");
  return 2;
}
