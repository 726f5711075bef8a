/*
 * Builds a form's body text and header bytes, and reads the header back in the order it was
 * written.
 */
#include "form_file.h"

std::string FormHeaderPath(const std::string& bodyPath) {
  return bodyPath.substr(0, bodyPath.size() >= 4 ? bodyPath.size() - 4 : 0) + ".fhr";
}

std::string FormHeaderBytes(const FormHeader& header) {
  return header.to + "\r\n" + header.subject + "\r\n" + header.cc + "\r\n";
}

FormHeader ParseFormHeader(const std::string& bytes) {
  FormHeader header;
  std::string* fields[] = {&header.to, &header.subject, &header.cc};
  size_t start = 0;
  for (std::string* field : fields) {
    if (start >= bytes.size()) break;
    size_t lineFeed = bytes.find('\n', start);
    size_t end = lineFeed == std::string::npos ? bytes.size() : lineFeed;
    // One CR goes, and only before a line feed; a last line without a line feed keeps its CR.
    if (lineFeed != std::string::npos && end > start && bytes[end - 1] == '\r') --end;
    *field = bytes.substr(start, end - start);
    start = lineFeed == std::string::npos ? bytes.size() : lineFeed + 1;
  }
  return header;
}

std::string ShowSoftBreaks(const std::string& text, const std::vector<size_t>& lineStarts) {
  std::string shown;
  size_t copied = 0;
  for (size_t i = 1; i < lineStarts.size(); ++i) {
    size_t start = lineStarts[i];
    // With "abcdef" and starts 0, 3, 3 the repeated 3 is passed over, giving "abc" CR CR LF "def".
    if (start <= copied || start > text.size()) continue;
    // A hard line end needs no mark; copied stays put, so this line goes out with the next piece.
    if (start >= 2 && text.compare(start - 2, 2, "\r\n") == 0) continue;
    shown.append(text, copied, start - copied);
    shown += "\r\r\n";
    copied = start;
  }
  shown.append(text, copied, std::string::npos);
  return shown;
}
