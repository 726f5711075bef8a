#include "child_process.h"

void ChildProcess::Resume() {
  if (!thread_) return;
  ResumeThread(thread_);
  CloseHandle(thread_);
  thread_ = nullptr;
}

ChildProcess::~ChildProcess() {
  Resume();
  if (process_) {
    Kill();
    CloseHandle(process_);
  }
  if (output_) CloseHandle(output_);
}

DWORD ChildProcess::Id() const { return process_ ? GetProcessId(process_) : 0; }

bool ChildProcess::Start(const std::string& command_line, bool suspended) {
  SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
  HANDLE write_end;
  if (!CreatePipe(&output_, &write_end, &sa, 0)) return false;
  SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = write_end;
  si.hStdError = write_end;
  PROCESS_INFORMATION pi{};
  std::string line = command_line;
  bool started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, suspended ? CREATE_SUSPENDED : 0, nullptr,
                                nullptr, &si, &pi);
  CloseHandle(write_end);
  if (!started) return false;
  if (suspended)
    thread_ = pi.hThread;
  else
    CloseHandle(pi.hThread);
  process_ = pi.hProcess;
  return true;
}

bool ChildProcess::Read(std::string& out) {
  char buf[4096];
  DWORD n = 0;
  if (!ReadFile(output_, buf, sizeof(buf), &n, nullptr) || n == 0) return false;
  out.append(buf, n);
  return true;
}

void ChildProcess::Kill() {
  TerminateProcess(process_, 9);
  WaitForSingleObject(process_, INFINITE);
}

DWORD ChildProcess::Wait() {
  WaitForSingleObject(process_, INFINITE);
  DWORD code = 255;
  GetExitCodeProcess(process_, &code);
  return code;
}

std::string RunProgram(const std::string& command_line, DWORD& exit_code) {
  ChildProcess child;
  std::string out;
  exit_code = 255;
  if (!child.Start(command_line)) return out;
  while (child.Read(out)) {
  }
  exit_code = child.Wait();
  return out;
}
