#pragma once
#include <cstdio>
#include <cstring>
#include <string>

// An error about a file: the message, then the path and the run-time library's text for `error`.
inline void report_file_error(FILE* errors, const char* message, const std::string& path, int error) {
  std::fputs(message, errors);
  std::fprintf(errors, "%s: %s\n", path.c_str(), std::strerror(error));
}
