// Task rules (on an event, when a message matches up to three conditions, perform an action), their
// fixed-layout ".tsk" file, the date a condition may hold, the summary line and the active task table.
#pragma once

#include <string>

const size_t kTaskFileSize = 846;
const size_t kTaskTextSize = 40;       // event text, action text, action parameter
const size_t kTaskConditionText = 80;  // field label, operator, value
const int kMaxTaskConditions = 3;

enum TaskEvent { kEventNewMail, kEventSendingMail, kEventTimePeriod, kEventUser, kTaskEventCount };
enum TaskMatch { kMatchDate, kMatchRecipient, kMatchSender, kMatchSubject, kMatchMessageText, kTaskMatchCount };
enum TaskAction {
  kActionResend,
  kActionReply,
  kActionSelect,
  kActionDelete,
  kActionSaveToTextFile,
  kActionSaveToFolder,
  kActionCallDll,
  kActionCallExe,
  kActionDde,
  kTaskActionCount
};

struct CTaskCondition {
  std::string label;  // the match name, from the second condition on after " And " or " Or "
  std::string op;
  std::string value;
};

struct CTaskData {
  int eventIndex = 0;
  int matchIndex = 0;  // the field of the last condition added
  int actionIndex = 0;
  int spare = 0;  // handed to the task runner
  int confirmDeletes = 0;
  int conditionCount = 0;
  int andOr = 0;  // 1 once a condition exists
  std::string eventText;
  std::string actionText;
  std::string actionParameter;
  CTaskCondition conditions[kMaxTaskConditions];
};

// What is wrong with a task file that cannot be read.
enum class TaskFileFault { kNone, kTooShort, kBadEvent, kBadAction, kBadMatch, kBadFlag, kBadCount };

// Reads the 846 bytes of a task file (bytes after them are not looked at). Each digit must be in its field's
// range; each text is taken up to its terminator, at most its field's size. A fault leaves `task` as it was.
TaskFileFault ReadTaskFile(const std::string& bytes, CTaskData& task);
// The file of a task: each number one digit, each text cut to leave room for its terminator.
std::string WriteTaskFile(const CTaskData& task);

// A date a condition may hold: month 1 to 12, year 1993 to 2100, 29 February in leap years only.
bool ValidTaskDate(int day, int month, int year);

// A condition's field label: the match name, from the second condition on preceded by " And " or " Or ".
std::string ConditionLabel(int conditionIndex, const std::string& matchName, const std::string& andOr);

// The summary line of a task, with the words "On" and "When" of the string table.
std::string TaskSummary(const CTaskData& task, const std::string& on = "On", const std::string& when = "When");

// The process-wide table of 5 columns by 10 rows; at start-up its third column reads "INACTIVE" in every row.
class CActiveTaskTable {
 public:
  static const int kColumns = 5, kRows = 10;
  CActiveTaskTable();
  std::string cells[kRows][kColumns];
};
extern CActiveTaskTable ActiveTaskTable;
