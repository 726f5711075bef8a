// Task files as a user's mail directory may hold them: whatever reads must write back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "task_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  CTaskData task;
  if (ReadTaskFile(bytes, task) != TaskFileFault::kNone) return 0;
  std::string written = WriteTaskFile(task);
  if (written.size() != kTaskFileSize) __builtin_trap();
  CTaskData again;
  if (ReadTaskFile(written, again) != TaskFileFault::kNone) __builtin_trap();
  if (again.eventText.size() >= kTaskTextSize || again.conditions[2].value.size() >= kTaskConditionText)
    __builtin_trap();
  TaskSummary(again);
  return 0;
}
