#include "spooler_loop.h"

#include <map>

#include "boundary.h"

namespace spoolerhost {

namespace {

// Thread timers carry no context: each id maps to what it runs.
std::map<UINT_PTR, SpoolerTimer*>& Timers() {
  static std::map<UINT_PTR, SpoolerTimer*> timers;
  return timers;
}

std::map<UINT_PTR, std::function<void()>>& SoonWork() {
  static std::map<UINT_PTR, std::function<void()>> work;
  return work;
}

void CALLBACK OnSoon(HWND, UINT, UINT_PTR id, DWORD) try {
  KillTimer(nullptr, id);
  auto it = SoonWork().find(id);
  if (it == SoonWork().end()) return;
  std::function<void()> work = std::move(it->second);
  SoonWork().erase(it);
  work();
} catch (...) {
  boundary::CaughtOutOfMemory();  // the work is dropped; the message loop goes on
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

void RunSoon(std::function<void()> work) {
  UINT_PTR id = SetTimer(nullptr, 0, 0, OnSoon);
  if (id) SoonWork()[id] = std::move(work);
}

SpoolerTimer::SpoolerTimer(spooler::Spooler& spooler, UINT intervalMs)
    : spooler_(spooler), id_(SetTimer(nullptr, 0, intervalMs, OnTimer)) {
  if (id_) Timers()[id_] = this;
}

SpoolerTimer::~SpoolerTimer() {
  for (UINT_PTR id : {id_, soon_}) {
    if (!id) continue;
    KillTimer(nullptr, id);
    Timers().erase(id);
  }
}

void SpoolerTimer::StepSoon() {
  if (soon_) return;
  soon_ = SetTimer(nullptr, 0, 0, OnTimer);
  if (soon_) Timers()[soon_] = this;
}

void CALLBACK SpoolerTimer::OnTimer(HWND, UINT, UINT_PTR id, DWORD) try {
  auto it = Timers().find(id);
  if (it == Timers().end()) return;
  SpoolerTimer* timer = it->second;
  if (id == timer->soon_) {
    KillTimer(nullptr, id);
    Timers().erase(it);
    timer->soon_ = 0;
  }
  timer->spooler_.Step();
} catch (...) {
  boundary::CaughtOutOfMemory();  // this step is lost; the next timer tries again
}

}  // namespace spoolerhost
