// A message header read as a block, its fields found and read, and the part fields taken from it.
#include "body_part.h"
#include "fuzz_host.h"
#include "header_block.h"
#include "header_table.h"
#include "header_values.h"
#include "line_reader.h"
#include "mime_file.h"

#include <vector>

using namespace mime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilentHost host;
  MimeContext context(&host, 0, false);
  MemoryMimeFile file(data, static_cast<uint32_t>(size));
  CMimeLineReader reader;
  reader.Attach(&file);
  reader.ResetLine();
  // The body is empty because the lines gather in the reader until TakeLine hands them over as one
  // block.
  while (ReadHeaderLine(reader, true, false)) {
  }
  std::string block = reader.TakeLine().value_or("");
  for (int row = kRowSubject; row < kHeaderRows; ++row) {
    const char* line;
    const char* body;
    // A row whose field is absent is skipped. A field that is found goes through both the number
    // and the binary reader, whatever type its row has, so odd texts reach both.
    if (!FindHeaderField(HeaderTable[row].name, block.c_str(), &line, &body)) continue;
    std::string value = FieldBody(body, true);
    HeaderLongValue(value.c_str(), 0);
    std::vector<uint8_t> bytes;
    HeaderBinaryValue(value.c_str(), &bytes, context);
  }
  MimeBodyPart part;
  // This runs on an empty block too.
  GetPartHeaderFields(block, part, context);
  return 0;
}
