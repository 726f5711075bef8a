/*
 * Reads one line at a time and records where it starts, breaks and ends, taking CR LF, a lone CR
 * or another single break character as the break.
 */
#include "body_lines.h"

#include "line_reader.h"

namespace mime {

bool ReadBodyLine(CMimeLineReader& reader, BodyLine& line, size_t keep) {
  line.start = reader.Tell();
  line.text.clear();
  line.cut = false;
  line.hasBreak = false;
  if (reader.AtEnd()) return false;
  reader.ReadToLineBreak(line.text, keep, &line.cut);
  int c = reader.GetChar();
  if (c == -1) {
    line.breakStart = line.next = reader.Tell();
    return true;
  }
  line.hasBreak = true;
  line.breakStart = reader.Tell() - 1;
  if (c == '\r') {
    int after = reader.GetChar();
    // The byte after a lone CR belongs to the next line.
    if (after != '\n' && after != -1) reader.UngetChar();
  }
  line.next = reader.Tell();
  return true;
}

}  // namespace mime
