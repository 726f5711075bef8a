// A reception and delivery module of the tests' own, steered and watched through its control blocks.
#pragma once
#include <string>

#include "xport_contract.h"

struct TestModuleControl {
  // What the next object does.
  bool construct = true;
  int initialiseResult = 1;
  int logonResult = 1;
  int waitingResult = 0;
  SCODE workStatus = S_OK;  // the result of Receive or Deliver
  // Called inside Waiting, Receive or Deliver, as a module that yields to the spooler would.
  void (*duringWork)(void* context) = nullptr;
  void* context = nullptr;

  // What happened.
  CXportSupport* support = nullptr;
  std::string section;
  std::string calls;  // one letter a call: C constructed, I, L, W, R, D, X cancel(0), Y cancel(1), E destroyed
  int logonNoDialog = -1;
  bool workRunning = false;
  bool cancelledWhileWorking = false;
  // Setup and SetDetails (reception form) of the library: "section;" a Setup call,
  // "section:login/password/host;" a SetDetails call. Kept in the reception block.
  std::string configured;
};

// Exported by name: the blocks of the reception object and of the delivery object.
typedef TestModuleControl*(WINAPI* TestControlProc)();
