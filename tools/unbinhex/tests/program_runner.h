#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct ProgramRun {
  int exit_code = -1;
  std::string out;
  std::string errors;
};

// Runs the program `command[0]` with the arguments that follow in `directory`, its standard output and
// error caught whole (through files in `captures`).
ProgramRun run_program(const std::vector<std::string>& command, const std::filesystem::path& directory,
                       const std::filesystem::path& captures);

// A path of this machine as the program under test names it (a Unix path is on drive Z: under Wine).
std::string host_path(const std::string& unix_path);
