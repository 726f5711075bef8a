// What the transport calls by name.
#include <new>

#include "pop3_module.h"

extern "C" CReception* WINAPI ConstructReception(CXportSupport* support, const char* section) {
  return new (std::nothrow) CPOP3(support, section);
}
