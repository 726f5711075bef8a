/*
 * Checks the task file, a record of fixed size with six one-character digits followed by texts in
 * fields of fixed width, and the date and summary rules around it. ThreeConditionTask builds a
 * full record, WriteTaskFile turns it into bytes, ReadTaskFile reads them back and ExpectSame
 * compares field by field. The damage tests start from such valid bytes and change them.
 */
#include <gtest/gtest.h>

#include <string>

#include "task_file.h"

namespace {

// Fills all three conditions, so that each text field of the file carries something. The three
// indexes vary independently, while the texts follow them only loosely; the round trip needs no
// more, since texts are stored as given.
CTaskData ThreeConditionTask(int event, int match, int action) {
  CTaskData task;
  task.eventIndex = event;
  task.matchIndex = match;
  task.actionIndex = action;
  task.confirmDeletes = action == kActionDelete ? 1 : 0;
  task.conditionCount = 3;
  task.andOr = 1;
  task.eventText = event == kEventTimePeriod ? "Every 10 Minutes" : "New Mail";
  task.actionText = action == kActionCallDll || action == kActionCallExe ? "Call" : "Save To Folder";
  task.actionParameter = "\\MAIL\\OLD";
  task.conditions[0] = {"Sender", "Contains", "ann"};
  // The joining word and its leading blank are part of the stored label.
  task.conditions[1] = {" And Subject", "Is Equal To", "Lunch"};
  task.conditions[2] = {" Or Date", "Is Less Than", "29 February 2024"};
  return task;
}

void ExpectSame(const CTaskData& a, const CTaskData& b) {
  EXPECT_EQ(a.eventIndex, b.eventIndex);
  EXPECT_EQ(a.matchIndex, b.matchIndex);
  EXPECT_EQ(a.actionIndex, b.actionIndex);
  EXPECT_EQ(a.confirmDeletes, b.confirmDeletes);
  EXPECT_EQ(a.conditionCount, b.conditionCount);
  EXPECT_EQ(a.andOr, b.andOr);
  EXPECT_EQ(a.eventText, b.eventText);
  EXPECT_EQ(a.actionText, b.actionText);
  EXPECT_EQ(a.actionParameter, b.actionParameter);
  // Compares every condition slot, whatever conditionCount says, so texts in slots that do not
  // count must match too.
  for (int i = 0; i < kMaxTaskConditions; ++i) {
    EXPECT_EQ(a.conditions[i].label, b.conditions[i].label);
    EXPECT_EQ(a.conditions[i].op, b.conditions[i].op);
    EXPECT_EQ(a.conditions[i].value, b.conditions[i].value);
  }
}

// Runs every combination, so an index that no longer fits its single digit, or that the reader's
// range check refuses, shows up here.
TEST(TaskFile, EveryEventMatchAndActionRoundTrips) {
  for (int event = 0; event < kTaskEventCount; ++event)
    for (int match = 0; match < kTaskMatchCount; ++match)
      for (int action = 0; action < kTaskActionCount; ++action) {
        CTaskData task = ThreeConditionTask(event, match, action);
        std::string bytes = WriteTaskFile(task);
        // The size is the same for every task, however short its texts.
        ASSERT_EQ(bytes.size(), kTaskFileSize);
        CTaskData read;
        ASSERT_EQ(ReadTaskFile(bytes, read), TaskFileFault::kNone);
        ExpectSame(read, task);
      }
}

TEST(TaskFile, LaysOutDigitsAndTextsAtTheirOffsets) {
  std::string bytes = WriteTaskFile(ThreeConditionTask(kEventUser, kMatchDate, kActionCallExe));
  // The digits are event 3, action 7, match 0, confirmDeletes 0, conditionCount 3 and andOr 1. The
  // action comes before the match, unlike the order of the helper's arguments.
  EXPECT_EQ(bytes.substr(0, 6), "370031");
  EXPECT_EQ(bytes.substr(6, 9), std::string("New Mail\0", 9));
  EXPECT_EQ(bytes.substr(46, 5), std::string("Call\0", 5));
  // The conditions start at 126, after the six digits and three texts of 40 bytes. Each takes 240
  // bytes, 80 each for label, operator and value.
  EXPECT_EQ(bytes.substr(126, 7), std::string("Sender\0", 7));
  EXPECT_EQ(bytes.substr(126 + 80, 9), std::string("Contains\0", 9));
  // The third condition's value lies at 126 + 480 + 160 = 766.
  EXPECT_EQ(bytes.substr(126 + 240 * 2 + 160, 17), std::string("29 February 2024\0", 17));
}

TEST(TaskFile, LongTextsAreCutToLeaveTheirTerminator) {
  CTaskData task;
  task.actionParameter = std::string(100, 'p');
  task.conditions[2].value = std::string(200, 'v');
  std::string bytes = WriteTaskFile(task);
  ASSERT_EQ(bytes.size(), kTaskFileSize);
  CTaskData read;
  ASSERT_EQ(ReadTaskFile(bytes, read), TaskFileFault::kNone);
  // A field of 40 bytes keeps 39 characters and its terminator; one of 80 keeps 79.
  EXPECT_EQ(read.actionParameter, std::string(39, 'p'));
  EXPECT_EQ(read.conditions[2].value, std::string(79, 'v'));
}

TEST(TaskFile, DamagedFilesAreRefusedAndLeaveTheRecord) {
  std::string good = WriteTaskFile(ThreeConditionTask(kEventNewMail, kMatchSender, kActionReply));
  // Gives a copy of the valid bytes with one character changed, so each row has a single fault and
  // no row depends on the order of the checks.
  auto with = [&](size_t at, char c) {
    std::string bytes = good;
    bytes[at] = c;
    return bytes;
  };
  struct Case {
    std::string bytes;
    TaskFileFault fault;
  } cases[] = {
      {"", TaskFileFault::kTooShort},
      {good.substr(0, kTaskFileSize - 1), TaskFileFault::kTooShort},
      {with(0, '4'), TaskFileFault::kBadEvent},
      {with(0, 'A'), TaskFileFault::kBadEvent},
      {with(1, '9'), TaskFileFault::kBadAction},
      {with(2, '5'), TaskFileFault::kBadMatch},
      {with(2, '\0'), TaskFileFault::kBadMatch},
      {with(3, '2'), TaskFileFault::kBadFlag},
      {with(5, '-'), TaskFileFault::kBadFlag},
      {with(4, '4'), TaskFileFault::kBadCount},
  };
  for (const Case& c : cases) {
    CTaskData task;
    // A marker in the record shows that a refused file has not overwritten it.
    task.eventText = "kept";
    EXPECT_EQ(ReadTaskFile(c.bytes, task), c.fault) << c.bytes.substr(0, 6);
    EXPECT_EQ(task.eventText, "kept");
  }
  // Texts without terminators are taken at their field's size, never beyond.
  std::string unterminated = good.substr(0, 6) + std::string(kTaskFileSize - 6, 'x');
  CTaskData task;
  // Bytes past the record's size are ignored, while a file one byte short is refused. An
  // unterminated text yields all 40 or 80 characters, one more than the writer ever stores.
  ASSERT_EQ(ReadTaskFile(unterminated + "trailing", task), TaskFileFault::kNone);
  EXPECT_EQ(task.eventText, std::string(40, 'x'));
  EXPECT_EQ(task.conditions[2].value, std::string(80, 'x'));
}

// Years run from 1993 to 2100. 2000 is a leap year because 400 divides it; 2100 is not, so its 29
// February is refused.
TEST(TaskDate, AcceptsTheMonthsLengthsAndLeapDays) {
  struct Case {
    int day, month, year;
    bool valid;
  } cases[] = {
      {31, 1, 1993, true}, {32, 1, 1993, false}, {0, 5, 2000, false}, {30, 4, 2000, true}, {31, 4, 2000, false},
      {28, 2, 2023, true}, {29, 2, 2023, false}, {29, 2, 2024, true}, {29, 2, 2000, true}, {29, 2, 2100, false},
      {1, 1, 1992, false}, {31, 12, 2100, true}, {1, 1, 2101, false}, {1, 0, 2000, false}, {1, 13, 2000, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ValidTaskDate(c.day, c.month, c.year), c.valid) << c.day << "/" << c.month << "/" << c.year;
}

TEST(TaskSummary, ListsEventConditionsAndAction) {
  CTaskData task;
  task.eventText = "New Mail";
  task.actionText = "Re-Send";
  task.actionParameter = "bob@example.org";
  // With no conditions the "When" part stays, empty, which leaves two blanks before the bar.
  EXPECT_EQ(TaskSummary(task), "On New Mail | When  | Re-Send bob@example.org");
  task.conditionCount = 2;
  // The label at index 0 drops the joining word it is given; later ones carry it.
  task.conditions[0] = {ConditionLabel(0, "Sender", "And"), "Contains", "ann"};
  task.conditions[1] = {ConditionLabel(1, "Subject", "Or"), "Is Equal To", "Lunch"};
  // Filled in but beyond conditionCount, so it must not appear in the summary.
  task.conditions[2] = {"Date", "Is Less Than", "not counted"};
  EXPECT_EQ(TaskSummary(task),
            "On New Mail | When Sender Contains \"ann\" Or Subject Is Equal To \"Lunch\" | Re-Send "
            "bob@example.org");
  // A time period reads without the "On " that other events get in front.
  task.eventIndex = kEventTimePeriod;
  task.eventText = "Every 10 Minutes";
  task.conditionCount = 0;
  EXPECT_EQ(TaskSummary(task), "Every 10 Minutes | When  | Re-Send bob@example.org");
}

TEST(ActiveTaskTable, StartsWithEveryRowInactive) {
  for (const auto& row : ActiveTaskTable.cells) {
    EXPECT_EQ(row[2], "INACTIVE");
    EXPECT_EQ(row[0], "");
  }
}

}  // namespace
