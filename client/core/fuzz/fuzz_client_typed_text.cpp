// Names, paths and field texts a user types into the client's dialogs, as their checks read them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "file_name_check.h"
#include "folder_names.h"
#include "typed_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string name = text;
  FileNameVerdict verdict = CheckFileName(name, size % 2 == 0);
  if (verdict.textId == 0 && (name.empty() || name.size() > 12)) __builtin_trap();
  NamesDosDevice(text);
  size_t start = size ? data[0] : 0, end = size > 1 ? data[1] : 0;
  TypedSeparator typed = TypeRecipientSeparator(text, start, end);
  if (typed.caret == 0 || typed.caret > typed.text.size() || typed.text[typed.caret - 1] != ';') __builtin_trap();
  CheckDefaultWidth(text);
  FolderDisplayText(text);
  if (FolderPathText(text).find(' ') != std::string::npos) __builtin_trap();
  return 0;
}
