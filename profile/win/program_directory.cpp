#include "program_directory.h"

#include "profile_paths.h"

namespace profile {

std::string ProgramDirectoryOf(HMODULE module) {
  char path[MAX_PATH] = "";
  DWORD length = GetModuleFileNameA(module, path, sizeof path);
  std::string directory = DirectoryOfModule(std::string(path, length < sizeof path ? length : 0));
  if (!directory.empty()) CharUpperBuffA(&directory[0], static_cast<DWORD>(directory.size()));
  return directory;
}

ProgramDirectorySwitch::ProgramDirectorySwitch(const std::string& programDirectory) {
  char current[MAX_PATH] = "";
  DWORD length = GetCurrentDirectoryA(sizeof current, current);
  if (length && length < sizeof current) previous_.assign(current, length);
  // A drive's root needs its backslash: "C:" alone would name the drive's current directory.
  std::string target =
      programDirectory.size() == 2 && programDirectory[1] == ':' ? programDirectory + "\\" : programDirectory;
  SetCurrentDirectoryA(target.c_str());
}

ProgramDirectorySwitch::~ProgramDirectorySwitch() {
  if (!previous_.empty()) SetCurrentDirectoryA(previous_.c_str());
}

}  // namespace profile
