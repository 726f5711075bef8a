// What every CNetwork of the process shares: the loaded Windows Sockets library and its users.
#pragma once
#include "winsock_api.h"

struct NetworkLibrary {
  int users = 0;
  bool connectInProgress = false;
  bool tracing = false;
  HMODULE winsock = nullptr;
  WinsockApi api = {};
  // Empty polls before the timeout question; tests shorten it.
  long emptyPollLimit;
};

NetworkLibrary& TheNetworkLibrary();

// The profile key that switches tracing on, and the title of the library's own boxes.
const char* TraceKeyName();
const char* NetworkLibraryTitle();
HINSTANCE NetworkLibraryInstance();
