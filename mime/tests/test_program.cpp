// A program for the tests of external conversions: "copy IN OUT", "exit N", "wait", "args OUT ARG...".
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "copy") == 0) return CopyFileA(argv[2], argv[3], FALSE) ? 0 : 2;
  if (argc >= 3 && std::strcmp(argv[1], "exit") == 0) return std::atoi(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "wait") == 0) {
    Sleep(60000);
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "args") == 0) {
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) return 2;
    for (int i = 3; i < argc; ++i) std::fprintf(out, "[%s]", argv[i]);
    std::fclose(out);
    return 0;
  }
  return 1;
}
