// The spooler in the message loop of the process that logged on: a thread timer runs its steps, and its
// yield lets the waiting window messages run.
#pragma once

#include <windows.h>

#include "spooler.h"

namespace spoolerhost {

// Dispatches every message waiting for this thread; a WM_QUIT is put back for the loop that owns it.
void PumpWaitingMessages();

class SpoolerTimer {
 public:
  SpoolerTimer(spooler::Spooler& spooler, UINT intervalMs);
  ~SpoolerTimer();
  SpoolerTimer(const SpoolerTimer&) = delete;
  SpoolerTimer& operator=(const SpoolerTimer&) = delete;

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);
  UINT_PTR id_;
};

}  // namespace spoolerhost
