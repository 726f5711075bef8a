// A received message's text quoted into a reply: whatever the text, marker and widths, wrapping ends and
// no line is longer than the width allows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "reply_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  int width = static_cast<int8_t>(data[0]);
  int tab = static_cast<int8_t>(data[1]);
  size_t markerLength = data[2] % 80;
  std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
  std::string marker = rest.substr(0, markerLength);
  std::string text = rest.substr(marker.size());
  for (char& c : marker)
    if (c == '\r' || c == '\n') c = '>';
  std::string wrapped = WrapIncludedText(width, marker, text, tab);
  if (!text.empty() && (wrapped.size() < 2 || wrapped.compare(wrapped.size() - 2, 2, "\r\n") != 0)) __builtin_trap();
  if (tab >= 1) {
    // Without tabs every line fits (a single character wider than the line stands alone).
    bool tabs = text.find('\t') != std::string::npos;
    int limit = width < 1 ? 1 : width;
    size_t start = 0;
    while (!tabs && start < wrapped.size()) {
      size_t end = wrapped.find("\r\n", start);
      if (end == std::string::npos) break;
      std::string line = wrapped.substr(start, end - start);
      if (line.find_first_of("\r\n") == std::string::npos && static_cast<int>(line.size()) > limit &&
          static_cast<int>(line.size()) > static_cast<int>(marker.size()) + 1)
        __builtin_trap();
      start = end + 2;
    }
  }
  MaxLineWidth(text, width, tab);
  IncludeFields fields{marker, text, marker};
  ExpandIncludeFields(text, fields);
  return 0;
}
