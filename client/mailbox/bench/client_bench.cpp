// Figures of the folder message list, for scripts/bench-client:
//   client_bench PROGRAM-FOLDER LOGIN   starts the client on the user (MAPI.DLL from the program folder), opens
//                                       the store window, then lists the IN-TRAY with the store alone and
//                                       opens, paints and scrolls the IN-TRAY list; one "name value" line each
#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench_client.h"
#include "client_state.h"
#include "mail_app.h"
#include "mailbox_app.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "store_window.h"

namespace {

using Clock = std::chrono::steady_clock;

CMailboxApp theApp;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

size_t PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  return counters.PagefileUsage;
}

// The store alone: the IN-TRAY's contents table read whole in the list's columns; gives the rows read.
ULONG ListWithTheStore(CMStoreWindow* store) {
  LPMAPIFOLDER root = store->OpenFolderAt(0);
  ULONG listed = 0;
  for (int row = 1; row < store->Tree().GetCount(); ++row) {
    if (store->GetFolderPath(row) != "\\IN-TRAY") continue;
    LPMAPIFOLDER folder = store->OpenFolderAt(row);
    LPMAPITABLE table = nullptr;
    folder->GetContentsTable(0, &table);
    ULONG count = 0;
    table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
    table->GetRowCount(0, &count);
    table->SetColumns(const_cast<LPSPropTagArray>(MessageListColumns()), 0);
    LPSRowSet rows = nullptr;
    table->QueryRows(static_cast<LONG>(count), 0, &rows);
    listed = rows ? rows->cRows : 0;
    for (ULONG r = 0; r < listed; ++r) Mapi.freeBuffer(rows->aRow[r].lpProps);
    if (rows) Mapi.freeBuffer(rows);
    table->Release();
    folder->Release();
  }
  root->Release();
  return listed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: client_bench PROGRAM-FOLDER LOGIN\n");
    return 2;
  }
  CMStoreWindow* store = StartBenchClient(theApp, argv[1], argv[2]);
  if (!store) return 1;

  auto start = Clock::now();
  ULONG listed = ListWithTheStore(store);
  std::printf("store_first_list_s %.4f\n", Since(start));
  start = Clock::now();
  ListWithTheStore(store);
  std::printf("store_list_s %.4f\n", Since(start));
  std::printf("rows %lu\n", static_cast<unsigned long>(listed));

  size_t before = PrivateBytes();
  start = Clock::now();
  store->OpenInTray();
  double opened = Since(start);
  CMDIChildWnd* active = TheMainWindow->MDIGetActive();
  auto* list = dynamic_cast<CMessageList*>(active);
  if (!list) return 1;
  list->UpdateWindow();
  list->List().UpdateWindow();
  double painted = Since(start);
  std::printf("client_open_s %.4f\n", opened);
  std::printf("client_first_page_s %.4f\n", painted);
  std::printf("client_lines %d\n", list->List().GetCount());
  std::printf("client_memory_mb %.1f\n", static_cast<double>(PrivateBytes() - before) / (1024.0 * 1024.0));
  start = Clock::now();
  list->List().SetTopIndex(list->List().GetCount() - 1);
  list->List().UpdateWindow();
  std::printf("client_scroll_end_s %.4f\n", Since(start));
  CloseBenchClient(theApp);
  return 0;
}
