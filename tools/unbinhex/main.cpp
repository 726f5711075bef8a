#include <cstdio>

#include "unbinhex.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char* argv[]) {
#ifdef _WIN32
  // The texts carry their own line ends ("\r\n" or "\n"); text mode would add a carriage return to each.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  return run_unbinhex(argc, argv, stdout, stderr);
}
