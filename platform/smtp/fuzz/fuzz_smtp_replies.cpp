// Reply lines from a server: any bytes, one line after the other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "smtp_replies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  SmtpReplyReader reader;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    SmtpReplyReader::Step step = reader.Line(line);
    if (step != SmtpReplyReader::Step::kMore) {
      if (step == SmtpReplyReader::Step::kDone && (reader.reply().code < 0 || reader.reply().code > 999)) std::abort();
      reader = SmtpReplyReader();
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return 0;
}
