// A delivery module library with nothing but SetDetails, which keeps what it was given.
#include <string>

#include "xport_contract.h"

namespace {

std::string received;

}  // namespace

extern "C" void WINAPI SetDetails(const char*, const char* section, const char*, CXportDLL*, CWnd*, DWORD_PTR value) {
  received += std::string(section) + ":" + std::to_string(value) + ";";
}

extern "C" const char* WINAPI ReceivedDetails() { return received.c_str(); }
