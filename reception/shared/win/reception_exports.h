// What a module's exports do, each ending in its own failure when something is thrown inside.
#pragma once
#include "boundary.h"
#include "xport_contract.h"

// ConstructReception: a new reception object, null when it cannot be made.
template <typename Module>
CReception* ConstructModule(CXportSupport* support, const char* section) noexcept {
  try {
    return new Module(support, section);
  } catch (...) {
    boundary::CaughtOutOfMemory();
    return nullptr;
  }
}

// Setup: the module's setup dialog, made from `args` and run as the transport's setup shows it.
template <typename Dialog, typename... Args>
void RunSetupDialog(Args... args) noexcept {
  try {
    Dialog(args...).RunForSetup();
  } catch (...) {
    AfxReportCaughtException();
  }
}
