// The network library's exports.
#include "boundary.h"
#include "network.h"
#include "network_library.h"

extern "C" CNetworkBase* WINAPI ConstructNetwork(int, CXportSupport* support) try {
  return new CNetwork(support);
} catch (...) {
  boundary::CaughtOutOfMemory();
  return nullptr;
}

// For tests: the number of consecutive empty polls before the timeout question.
extern "C" void WINAPI SetEmptyPollLimit(long limit) noexcept { TheNetworkLibrary().emptyPollLimit = limit; }
