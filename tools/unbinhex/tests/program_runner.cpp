/*
 * Runs a program in a given directory with no input and captures its output and error text in two
 * files, which are read back after it ends. The Windows and POSIX halves offer the same two
 * functions. Failing to create the process throws, while a process that ends abnormally leaves the
 * exit code of ProgramRun at its default.
 */
#include "program_runner.h"

#include <stdexcept>

#include "scratch_directory.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

std::string quoted(const std::string& argument) {
  // An empty argument needs the quotes as well, or it would vanish from the command line.
  return argument.empty() || argument.find_first_of(" \t") != std::string::npos ? '"' + argument + '"' : argument;
}

HANDLE inheritable(const fs::path& path, DWORD access, DWORD disposition) {
  // The TRUE makes the handle inheritable; without it the child could not use it as a standard
  // stream.
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE file = CreateFileA(path.string().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path.string());
  return file;
}

}  // namespace

ProgramRun run_program(const std::vector<std::string>& command, const fs::path& directory, const fs::path& captures) {
  std::string command_line;
  for (const std::string& argument : command) command_line += (command_line.empty() ? "" : " ") + quoted(argument);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
  startup.hStdOutput = inheritable(captures / "stdout", GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = inheritable(captures / "stderr", GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process;
  BOOL started = CreateProcessA(command[0].c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                directory.string().c_str(), &startup, &process);
  // Read before the CloseHandle calls, which may replace the last error.
  DWORD start_error = started ? 0 : GetLastError();
  // The child has its own inherited copies, so the parent's are closed whether or not it started.
  CloseHandle(startup.hStdInput);
  CloseHandle(startup.hStdOutput);
  CloseHandle(startup.hStdError);
  if (!started) throw std::runtime_error("cannot start " + command[0] + " (error " + std::to_string(start_error) + ")");
  ProgramRun run;
  DWORD exit_code = 0;
  // A program still running after 60 seconds is ended, so a hang can't block the tests.
  if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0 && GetExitCodeProcess(process.hProcess, &exit_code))
    run.exit_code = static_cast<int>(exit_code);
  else
    TerminateProcess(process.hProcess, 99);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  run.out = read_file(captures / "stdout");
  run.errors = read_file(captures / "stderr");
  return run;
}

std::string host_path(const std::string& unix_path) {
  // "/tmp/a" becomes "Z:\tmp\a".
  std::string path = "Z:" + unix_path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

#else

ProgramRun run_program(const std::vector<std::string>& command, const fs::path& directory, const fs::path& captures) {
  std::string out_path = (captures / "stdout").string(), errors_path = (captures / "stderr").string();
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    int in = open("/dev/null", O_RDONLY);
    // The captures are opened before chdir, so a relative path to them is still resolved from the
    // parent's directory.
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int errors = open(errors_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || errors < 0 || chdir(directory.c_str()) != 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(errors, 2) < 0)
      _exit(127);
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // execv does not search PATH, so command[0] must be a path, and a relative one counts from the
    // new directory. It returns only on failure, which then shows as exit code 127.
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  ProgramRun run;
  // A child killed by a signal has no exit status, so WIFEXITED must hold before WEXITSTATUS is
  // used.
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  run.out = read_file(captures / "stdout");
  run.errors = read_file(captures / "stderr");
  return run;
}

std::string host_path(const std::string& unix_path) { return unix_path; }

#endif
