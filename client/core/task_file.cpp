/*
 * Converts a task between CTaskData and its fixed file layout, and builds the texts shown for it.
 * Six digits come first, then three 40-byte texts from offset 6, then three conditions of three
 * 80-byte texts from offset 126. Reader and writer both rely on these offsets, so a change to one
 * must be made in the other.
 */
#include "task_file.h"

#include <cstring>

CActiveTaskTable ActiveTaskTable;

CActiveTaskTable::CActiveTaskTable() {
  for (auto& row : cells) row[2] = "INACTIVE";
}

namespace {

const size_t kEventAt = 6, kActionAt = 46, kParameterAt = 86, kConditionsAt = 126;

// The digit at `at` when it is within 0..limit-1; -1 otherwise.
int Digit(const std::string& bytes, size_t at, int limit) {
  // `at` is not checked here; ReadTaskFile tests the file's size before its first call.
  char c = bytes[at];
  if (c < '0' || c > '9' || c - '0' >= limit) return -1;
  return c - '0';
}

std::string Text(const std::string& bytes, size_t at, size_t size) {
  const char* start = bytes.data() + at;
  // The search stops at the field's end, so a text without a terminator cannot run into the next
  // field.
  const void* end = std::memchr(start, '\0', size);
  return std::string(start, end ? static_cast<const char*>(end) - start : size);
}

void PutText(std::string& bytes, size_t at, size_t size, const std::string& text) {
  // A 40-character text in a 40-byte field keeps 39 characters; the zero fill of WriteTaskFile
  // supplies the terminator.
  size_t length = text.size() < size ? text.size() : size - 1;
  bytes.replace(at, length, text, 0, length);
}

// A value that is not a single digit is written as '0', which keeps every later offset in place.
char DigitOf(int value) { return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '0'; }

}  // namespace

TaskFileFault ReadTaskFile(const std::string& bytes, CTaskData& task) {
  if (bytes.size() < kTaskFileSize) return TaskFileFault::kTooShort;
  CTaskData read;
  read.eventIndex = Digit(bytes, 0, kTaskEventCount);
  read.actionIndex = Digit(bytes, 1, kTaskActionCount);
  read.matchIndex = Digit(bytes, 2, kTaskMatchCount);
  read.confirmDeletes = Digit(bytes, 3, 2);
  // The limit is one above the maximum because a count of 3 is itself valid.
  read.conditionCount = Digit(bytes, 4, kMaxTaskConditions + 1);
  read.andOr = Digit(bytes, 5, 2);
  if (read.eventIndex < 0) return TaskFileFault::kBadEvent;
  if (read.actionIndex < 0) return TaskFileFault::kBadAction;
  if (read.matchIndex < 0) return TaskFileFault::kBadMatch;
  if (read.confirmDeletes < 0 || read.andOr < 0) return TaskFileFault::kBadFlag;
  if (read.conditionCount < 0) return TaskFileFault::kBadCount;
  read.eventText = Text(bytes, kEventAt, kTaskTextSize);
  read.actionText = Text(bytes, kActionAt, kTaskTextSize);
  read.actionParameter = Text(bytes, kParameterAt, kTaskTextSize);
  for (int i = 0; i < kMaxTaskConditions; ++i) {
    // Condition 1 starts at 126 + 240 = 366, its operator at 446 and its value at 526.
    size_t at = kConditionsAt + i * 3 * kTaskConditionText;
    read.conditions[i].label = Text(bytes, at, kTaskConditionText);
    read.conditions[i].op = Text(bytes, at + kTaskConditionText, kTaskConditionText);
    read.conditions[i].value = Text(bytes, at + 2 * kTaskConditionText, kTaskConditionText);
  }
  // The file holds no `spare`, so the caller's value is carried over before the whole task is
  // replaced.
  read.spare = task.spare;
  task = read;
  return TaskFileFault::kNone;
}

std::string WriteTaskFile(const CTaskData& task) {
  std::string bytes(kTaskFileSize, '\0');
  bytes[0] = DigitOf(task.eventIndex);
  bytes[1] = DigitOf(task.actionIndex);
  bytes[2] = DigitOf(task.matchIndex);
  bytes[3] = DigitOf(task.confirmDeletes);
  bytes[4] = DigitOf(task.conditionCount);
  bytes[5] = DigitOf(task.andOr);
  PutText(bytes, kEventAt, kTaskTextSize, task.eventText);
  PutText(bytes, kActionAt, kTaskTextSize, task.actionText);
  PutText(bytes, kParameterAt, kTaskTextSize, task.actionParameter);
  for (int i = 0; i < kMaxTaskConditions; ++i) {
    size_t at = kConditionsAt + i * 3 * kTaskConditionText;
    PutText(bytes, at, kTaskConditionText, task.conditions[i].label);
    PutText(bytes, at + kTaskConditionText, kTaskConditionText, task.conditions[i].op);
    PutText(bytes, at + 2 * kTaskConditionText, kTaskConditionText, task.conditions[i].value);
  }
  return bytes;
}

bool ValidTaskDate(int day, int month, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || year < 1993 || year > 2100) return false;
  // 2000 is a leap year, 2100 is not, though both are in range.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int length = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  return day >= 1 && day <= length;
}

std::string ConditionLabel(int conditionIndex, const std::string& matchName, const std::string& andOr) {
  return conditionIndex == 0 ? matchName : " " + andOr + " " + matchName;
}

std::string TaskSummary(const CTaskData& task, const std::string& on, const std::string& when) {
  std::string line;
  if (task.eventIndex != kEventTimePeriod) line = on + " ";
  line += task.eventText + " | " + when + " ";
  int count = task.conditionCount < kMaxTaskConditions ? task.conditionCount : kMaxTaskConditions;
  for (int i = 0; i < count; ++i) {
    const CTaskCondition& c = task.conditions[i];
    // No separator is added: later labels bring their own, as " And Subject" does.
    line += c.label + " " + c.op + " \"" + c.value + "\"";
  }
  line += " | " + task.actionText + " " + task.actionParameter;
  return line;
}
