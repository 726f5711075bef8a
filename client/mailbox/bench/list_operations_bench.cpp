// Figures of finding and saving as text over a whole folder, for scripts/bench-client:
//   client_list_bench PROGRAM-FOLDER LOGIN OUTPUT-FILE   starts the client on the user, opens the IN-TRAY list,
//                                       finds a text no message holds by whole text (every message read),
//                                       then saves every message into OUTPUT-FILE; one "name value" line each.
// A thread timer counts its ticks while each runs: the program's windows go on answering.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench_client.h"
#include "client_state.h"
#include "mailbox_app.h"
#include "main_window.h"
#include "message_list.h"
#include "modal.h"
#include "resource.h"
#include "store_window.h"

namespace {

using Clock = std::chrono::steady_clock;

CMailboxApp theApp;
int g_ticks = 0;
bool g_progressSeen = false;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) {
  ++g_ticks;
  if (::FindWindowA(nullptr, "Searching messages")) g_progressSeen = true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: client_list_bench PROGRAM-FOLDER LOGIN OUTPUT-FILE\n");
    return 2;
  }
  CMStoreWindow* store = StartBenchClient(theApp, argv[1], argv[2]);
  if (!store) return 1;
  store->OpenInTray();
  Pump();
  auto* list = dynamic_cast<CMessageList*>(TheMainWindow->MDIGetActive());
  if (!list) return 1;
  std::printf("lines %d\n", list->List().GetCount());

  UINT_PTR timer = ::SetTimer(nullptr, 0, 50, CountTick);
  {
    modal::Script script;
    script.Dialog("SEARCHTEXT").Set(IDC_SEARCH_TEXT, "no message holds this").Set(IDC_SEARCH_BODY, "1").Press(IDOK);
    auto start = Clock::now();
    list->SendMessage(WM_COMMAND, ID_EDIT_FIND);
    std::printf("find_text_s %.4f\n", Since(start));
  }
  std::printf("find_found %d\n", list->List().GetSelCount());
  std::printf("find_timer_ticks %d\n", g_ticks);
  std::printf("find_progress_seen %d\n", g_progressSeen ? 1 : 0);

  list->List().SetSel(-1, TRUE);
  {
    modal::Script script;
    script.Loop("Save As").Answer(IDOK, argv[3]);
    auto start = Clock::now();
    list->SendMessage(WM_COMMAND, ID_SAVE_AS_TEXT);
    std::printf("save_text_s %.4f\n", Since(start));
  }
  ::KillTimer(nullptr, timer);
  CloseBenchClient(theApp);
  return 0;
}
