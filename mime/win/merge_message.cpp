#include "merge_message.h"

#include "framework.h"
#include "mime_file.h"
#include "part_header.h"
#include "rfc822_scanner.h"
#include "temp_files.h"

#include <vector>

namespace mime {

namespace {

bool IsContentLine(const std::string& line) {
  static const char* const prefixes[] = {"Content-", "Message-ID:", "Encrypted:", "MIME-Version:", "Subject:"};
  for (const char* prefix : prefixes) {
    if (StartsWithNoCase(line.c_str(), prefix)) return true;
  }
  return false;
}

// The logical lines of a header (a folded line with its continuations), each without its last line break.
std::vector<std::string> HeaderLines(const std::string& header) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < header.size()) {
    size_t end = start;
    for (;;) {
      size_t lineFeed = header.find('\n', end);
      if (lineFeed == std::string::npos) {
        end = header.size();
        break;
      }
      end = lineFeed + 1;
      if (end >= header.size() || (header[end] != ' ' && header[end] != '\t')) break;
    }
    std::string line = header.substr(start, end - start);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
    start = end;
  }
  return lines;
}

void WriteLines(CFile& output, const std::vector<std::string>& lines, bool contentLines) {
  for (const std::string& line : lines) {
    if (IsContentLine(line) != contentLines) continue;
    output.Write(line.data(), UINT(line.size()));
    output.Write("\r\n", 2);
  }
}

}  // namespace

std::string MergeToOneMessage(const std::string& referencedFile, uint32_t end, const std::string& phantomHeader,
                              const MimeContext& context) {
  StdioMimeFile referenced;
  int openError = 0;
  std::string ownHeader;
  uint32_t bodyStart = 0;
  if (!referenced.Open(referencedFile, &openError) ||
      !GetPartHeader(referenced, 0, end, &ownHeader, &bodyStart, context)) {
    context.Error("LOADING: Writing external message data to temporary file. (MergeToOneMessage)");
    return std::string();
  }
  std::string name;
  CFile output;
  if (!NewFile(&name, output, ".MSG", context)) {
    context.Error("LOADING: Cannot create temporary data file. (MsgConvertExternalPart)");
    return std::string();
  }
  uint32_t stop = end == 0xFFFFFFFF || end > referenced.Length() ? referenced.Length() : end;
  bool complete = referenced.Seek(bodyStart);
  try {
    WriteLines(output, HeaderLines(phantomHeader), false);
    WriteLines(output, HeaderLines(ownHeader), true);
    output.Write("\r\n", 2);  // the empty line that ends the header
    std::vector<char> block(4096);
    for (uint32_t position = bodyStart; complete && position < stop;) {
      long got = referenced.Read(block.data(), long(std::min<uint32_t>(uint32_t(block.size()), stop - position)));
      if (got <= 0)
        complete = false;
      else
        output.Write(block.data(), UINT(got)), position += uint32_t(got);
    }
    output.Close();
  } catch (CFileException* error) {
    error->Delete();
    output.Abort();
    complete = false;
  }
  context.YieldToSpooler();
  if (!complete) {
    DeleteFileA(name.c_str());
    context.Error("LOADING: Writing external message data to temporary file. (MergeToOneMessage)");
    return std::string();
  }
  return name;
}

}  // namespace mime
