/*
 * Turns the control's lines into file bytes, and such bytes back into message text.
 */
#include "signature_file.h"

std::string SignatureFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes.append(line, 0, kSignatureLineLimit);
    bytes += "\r\n";
  }
  return bytes;
}

std::string SignatureText(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A CR without an LF after it stays in the text.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}
