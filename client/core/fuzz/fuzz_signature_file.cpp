// Signature files as a mail directory may hold them: the text read is never longer than the file, and what
// the window writes of the text's lines reads back as the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "signature_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = SignatureText(std::string(reinterpret_cast<const char*>(data), size));
  if (text.size() > size) __builtin_trap();
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  for (const std::string& line : lines)
    if (line.size() > kSignatureLineLimit || (!line.empty() && line.back() == '\r')) return 0;
  if (SignatureText(SignatureFileBytes(lines)) != text + "\n") __builtin_trap();
  return 0;
}
