// A program started with its standard output (and errors) on a pipe, for the tests that run the
// stand-in's programs.
#pragma once

#include <windows.h>

#include <string>

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // A suspended program waits for Resume, so that several can be let go at the same moment.
  bool Start(const std::string& command_line, bool suspended = false);
  void Resume();
  // Appends what the program wrote; false once it has closed its output.
  bool Read(std::string& out);
  void Kill();
  DWORD Wait();      // the exit code
  DWORD Id() const;  // the process identifier; 0 before a start

 private:
  HANDLE process_ = nullptr;
  HANDLE thread_ = nullptr;
  HANDLE output_ = nullptr;
};

// Runs the program to its end; gives its output.
std::string RunProgram(const std::string& command_line, DWORD& exit_code);
