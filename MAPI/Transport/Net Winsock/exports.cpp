// The network library's exports.
#include <new>

#include "network.h"
#include "network_library.h"

extern "C" CNetworkBase* WINAPI ConstructNetwork(int, CXportSupport* support) {
  return new (std::nothrow) CNetwork(support);
}

// For tests: the number of consecutive empty polls before the timeout question.
extern "C" void WINAPI SetEmptyPollLimit(long limit) { TheNetworkLibrary().emptyPollLimit = limit; }
