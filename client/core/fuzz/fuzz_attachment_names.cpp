// Attachment extensions and paths as a stranger's message gives them: a reduced extension is always a dot
// and at most three plain name characters.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "attachment_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string reduced = ReducedExtension(text);
  if (!reduced.empty()) {
    if (reduced[0] != '.' || reduced.size() > 4) __builtin_trap();
    if (reduced.find_first_of("\\/:. \r\n", 1) != std::string::npos) __builtin_trap();
  }
  std::string extension = PathExtension(text);
  if (!extension.empty() && extension[0] != '.') __builtin_trap();
  IsProgramExtension(extension, text);
  if (IsDirectlyInside(text, "C:\\tmp") && text.find("\\", 7) != std::string::npos) __builtin_trap();
  AttachmentEntryText(static_cast<long>(size), text.c_str());
  return 0;
}
