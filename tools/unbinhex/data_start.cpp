/*
 * Positions the input just after the ':' that opens the encoded data, first by whole text lines,
 * then character by character.
 */
#include "data_start.h"

#include <cstring>

DataStart find_data_start(FILE* stream, BlockInput& chars) {
  char line[512];
  while (std::fgets(line, sizeof line, stream))
    if (std::strncmp(line, "(This file", 10) == 0) break;

  bool line_start = true;
  for (;;) {
    int c = chars.get();
    if (c == EOF) return DataStart::kEndOfFile;
    if (line_start && c == ':') return DataStart::kFound;
    if (line_start && c == '#') return DataStart::kOtherFormat;
    // Either line end character counts, so a ':' or '#' in mid-line is passed over.
    line_start = c == '\n' || c == '\r';
  }
}
