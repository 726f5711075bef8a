/*
 * Creates the state shared by the process on first use, with no users.
 */
#include "network_library.h"

#include "network.h"

NetworkLibrary& TheNetworkLibrary() {
  static NetworkLibrary library = {0, false, false, nullptr, {}, kEmptyPollLimit};
  return library;
}
