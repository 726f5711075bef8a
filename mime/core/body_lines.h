// Physical lines of a byte range, read through the line reader with their file positions.
#pragma once

#include <cstdint>
#include <string>

namespace mime {

class CMimeLineReader;

struct BodyLine {
  uint32_t start = 0;       // first byte of the line
  uint32_t breakStart = 0;  // first byte of its line break (or the end of the data)
  uint32_t next = 0;        // first byte after its line break
  bool hasBreak = false;
  std::string text;  // at most the kept length of its bytes, without the break
  bool cut = false;  // the line was longer than what was kept
};

// Reads the next line; false at the end of the data.
bool ReadBodyLine(CMimeLineReader& reader, BodyLine& line, size_t keep);

}  // namespace mime
