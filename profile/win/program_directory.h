// The applet's program directory, and the switch to it around the loading of provider libraries.
#pragma once

#include <windows.h>

#include <string>

namespace profile {

// A module's directory (its full path up to the last backslash), in upper case.
std::string ProgramDirectoryOf(HMODULE module);

// Makes the program directory the current one for the object's lifetime, then puts back the directory
// (and with it the drive) that was current before.
class ProgramDirectorySwitch {
 public:
  explicit ProgramDirectorySwitch(const std::string& programDirectory);
  ~ProgramDirectorySwitch();
  ProgramDirectorySwitch(const ProgramDirectorySwitch&) = delete;
  ProgramDirectorySwitch& operator=(const ProgramDirectorySwitch&) = delete;

 private:
  std::string previous_;
};

}  // namespace profile
