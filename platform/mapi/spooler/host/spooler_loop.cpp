#include "spooler_loop.h"

#include <map>

namespace spoolerhost {

namespace {

std::map<UINT_PTR, spooler::Spooler*>& Timers() {
  static std::map<UINT_PTR, spooler::Spooler*> timers;
  return timers;
}

}  // namespace

void PumpWaitingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

SpoolerTimer::SpoolerTimer(spooler::Spooler& spooler, UINT intervalMs)
    : id_(SetTimer(nullptr, 0, intervalMs, OnTimer)) {
  if (id_) Timers()[id_] = &spooler;
}

SpoolerTimer::~SpoolerTimer() {
  if (!id_) return;
  KillTimer(nullptr, id_);
  Timers().erase(id_);
}

void CALLBACK SpoolerTimer::OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  auto it = Timers().find(id);
  if (it != Timers().end()) it->second->Step();
}

}  // namespace spoolerhost
