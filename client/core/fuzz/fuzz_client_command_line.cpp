// The client's command line, as anyone starting the program may give it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  LogonSwitches switches = ParseCommandLine(text.c_str());
  if (switches.profile && switches.profile->empty()) __builtin_trap();
  return 0;
}
