/*
 * Stops a run that takes too long, in two stages. A thread timer or a call of Reached leads to
 * Reach, which acts once: it cancels the transport calls and logs the spooler off. A second thread
 * waits for done_ and ends the process with code 1 if the event is not set in time. The timer
 * finds its object through g_limit, so one TimeLimit may exist at a time.
 */
#include "time_limit.h"

#include <cstdio>

namespace mapisp {

namespace {

TimeLimit* g_limit = nullptr;  // thread timers carry no context

}  // namespace

TimeLimit::TimeLimit(unsigned seconds) : seconds_(seconds), deadline_(GetTickCount64() + uint64_t(seconds) * 1000) {
  g_limit = this;
  // The timer fires inside the transports' calls too: their yield lets the thread's messages run.
  timer_ = SetTimer(nullptr, 0, seconds * 1000, OnTimer);
  done_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  watchdog_ = CreateThread(nullptr, 0, Watchdog, this, 0, nullptr);
}

TimeLimit::~TimeLimit() {
  if (timer_) KillTimer(nullptr, timer_);
  // The thread must be woken and have ended before its event is closed and the object it reads
  // goes away.
  SetEvent(done_);
  WaitForSingleObject(watchdog_, INFINITE);
  CloseHandle(watchdog_);
  CloseHandle(done_);
  g_limit = nullptr;
}

bool TimeLimit::Reached() {
  if (!reached_ && GetTickCount64() >= deadline_) Reach();
  return reached_;
}

void TimeLimit::Reach() {
  if (reached_) return;
  // Set before the spooler calls, so that a timer message handled inside them returns at once.
  reached_ = true;
  std::fprintf(stderr, "MAPISP: the time limit of %u seconds is reached\n", seconds_);
  std::fflush(stderr);
  if (!spooler_) return;
  spooler_->CancelRunning();
  spooler_->Logoff();
}

void CALLBACK TimeLimit::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (g_limit) g_limit->Reach();
}

DWORD WINAPI TimeLimit::Watchdog(LPVOID parameter) {
  auto* limit = static_cast<TimeLimit*>(parameter);
  // A limit of 60 seconds gives 60 * 1000 + 5000 = 65000 ms.
  DWORD wait = static_cast<DWORD>(limit->seconds_ * 1000 + kGraceMs);
  if (WaitForSingleObject(limit->done_, wait) == WAIT_TIMEOUT) {
    std::fprintf(stderr, "MAPISP: a transport did not stop within %u seconds of the time limit\n",
                 static_cast<unsigned>(kGraceMs / 1000));
    std::fflush(stderr);
    ExitProcess(1);
  }
  return 0;
}

}  // namespace mapisp
