// The spooler in the message loop of the process that logged on: a thread timer runs its steps, and its
// yield lets the waiting window messages run.
#pragma once

#include <windows.h>

#include <functional>

#include "spooler.h"

namespace spoolerhost {

// Dispatches every message waiting for this thread; a WM_QUIT is put back for the loop that owns it.
void PumpWaitingMessages();

// Runs `work` once from this thread's message loop, after the code that asks for it has returned.
void RunSoon(std::function<void()> work);

class SpoolerTimer {
 public:
  SpoolerTimer(spooler::Spooler& spooler, UINT intervalMs);
  ~SpoolerTimer();
  SpoolerTimer(const SpoolerTimer&) = delete;
  SpoolerTimer& operator=(const SpoolerTimer&) = delete;

  // One step as soon as the message loop runs again, besides the regular ones.
  void StepSoon();

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);
  spooler::Spooler& spooler_;
  UINT_PTR id_;
  UINT_PTR soon_ = 0;
};

}  // namespace spoolerhost
