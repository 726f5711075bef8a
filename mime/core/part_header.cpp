/*
 * Cuts one header out of a file: it seeks to the start, lets the line reader gather header lines
 * until none follows, takes the gathered text and consumes the empty line, so that the reader's
 * position is then the start of the body.
 */
#include "part_header.h"

#include "header_block.h"
#include "line_reader.h"
#include "mime_context.h"
#include "mime_file.h"

namespace mime {

bool GetPartHeader(MimeFile& file, uint32_t start, uint32_t end, std::string* header, uint32_t* bodyStart,
                   const MimeContext& context) {
  if (end != CMimeLineReader::kEndOfFile && end < start) {
    context.Error("LOADING: End of block before beginning. (GetPartHeader)");
    return false;
  }
  if (!file.Seek(start)) return false;
  CMimeLineReader reader;
  reader.Attach(&file, end);
  reader.ResetLine();
  while (ReadHeaderLine(reader, true, false)) {
  }
  *header = reader.TakeLine().value_or("");
  BlankZeroBytes(*header);
  int c = reader.GetChar();
  // CR LF, a lone CR and a lone LF each pass as the empty line; another character is put back and
  // belongs to the body.
  if (c == '\r') {
    if (reader.GetChar() != '\n') reader.UngetChar();
  } else if (c != '\n' && c != -1) {
    reader.UngetChar();
  }
  *bodyStart = reader.Tell();
  return true;
}

}  // namespace mime
