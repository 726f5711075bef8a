/*
 * Starts and ends the real client inside a benchmark process, pumping messages by hand in place of
 * the application's own loop.
 */
#include "bench_client.h"

#include <string>

#include "client_state.h"
#include "main_window.h"

CMStoreWindow* StartBenchClient(CMailboxApp& app, const char* programFolder, const char* login) {
  app.programFolder = std::string(programFolder) + "\\";
  // Static, so the pointer handed to InitModule stays valid after this function returns.
  static std::string commandLine;
  commandLine = std::string("/n ") + login;
  app.InitModule(::GetModuleHandleA(nullptr), commandLine.c_str(), SW_SHOWNORMAL);
  if (!app.InitInstance()) return nullptr;
  app.Splash().DestroyWindow();
  TheMainWindow->OpenDefaultMessageStore();  // the store window, without the start-up's IN-TRAY
  auto* store = dynamic_cast<CMStoreWindow*>(TheMainWindow->StoreWindow());
  Pump();
  return store;
}

// Handles what is queued and returns as soon as the queue is empty, without waiting.
void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

void CloseBenchClient(CMailboxApp& app) {
  Pump();
  TheMainWindow->SendMessage(WM_CLOSE);
  // Handles the messages the close has posted before ExitInstance runs.
  Pump();
  app.ExitInstance();
}
