// MAPISP's overall time limit: when it is reached the running transport calls are cancelled and the spooler
// logs off; should the process still run a while later (a transport that never yields), it ends at once.
#pragma once

#include <windows.h>

#include <cstdint>

#include "spooler.h"

namespace mapisp {

class TimeLimit {
 public:
  // Time a transport gets to return after its cancel before the process ends without it.
  static constexpr DWORD kGraceMs = 5000;

  // Counts from now: the logon is within the limit too.
  explicit TimeLimit(unsigned seconds);
  ~TimeLimit();
  TimeLimit(const TimeLimit&) = delete;
  TimeLimit& operator=(const TimeLimit&) = delete;

  // The spooler whose transports are stopped when the limit is reached.
  void Watch(spooler::Spooler* spooler) { spooler_ = spooler; }
  // True once the limit is reached; checks the clock too, for the time between transport calls.
  bool Reached();

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  static DWORD WINAPI Watchdog(LPVOID limit);
  void Reach();

  spooler::Spooler* spooler_ = nullptr;
  unsigned seconds_;
  uint64_t deadline_;
  bool reached_ = false;
  UINT_PTR timer_ = 0;
  HANDLE done_ = nullptr;  // set when the process ends in time
  HANDLE watchdog_ = nullptr;
};

}  // namespace mapisp
