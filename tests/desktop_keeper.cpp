// Holds the Wine desktop open for a whole test run. Started detached by `wine-run --start-server`, it makes
// the desktop process start once, with no test's output streams: a desktop started by a test would inherit
// that test's error stream and keep CTest waiting for it to close. Writes the file named by its argument
// once the desktop window exists, then waits until the Wine server is stopped.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2 || !GetDesktopWindow()) return 1;
  FILE* ready = std::fopen(argv[1], "w");
  if (!ready) return 1;
  std::fclose(ready);
  Sleep(INFINITE);
  return 0;
}
