/*
 * Keeps a test's script as one string in an environment variable and turns it into steps and back.
 * Nothing is cached: each builder call and each TakeStep loads all steps, changes them and writes
 * them back, so the boxes of any module see the current list. A Script holds only whether test
 * mode was on before it, and a Step only an index into the list. Steps leave from the front, in
 * the order they were added.
 */
#include "modal.h"
#include "script_store.h"

#include <cstdlib>

namespace modal {
namespace {

const char kStepsVariable[] = "CORVAN_TEST_SCRIPT";
const char kModeVariable[] = "CORVAN_TEST_BOXES";
const char kHeadlessVariable[] = "CORVAN_HEADLESS";
// Encode writes values as they are, so no text in a step may contain either separator.
const char kRecord = '\x1e';
const char kField = '\x1f';
const char kFocusMark = '@';  // a field "@id" names the control to focus (the others are "id=value")

// An unset variable and an empty one both read as an empty string. The first call counts the
// closing null and the second does not: for "abc" they return 4 and 3, and the resize drops the
// null.
std::string ReadVariable(const char* name) {
  DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
  if (size == 0) return std::string();
  std::string value(size, '\0');
  value.resize(GetEnvironmentVariableA(name, &value[0], size));
  return value;
}

// Empty parts are kept, because Decode finds fields by position. A text without the separator,
// even an empty one, gives one part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

std::string Encode(const ScriptStep& step) {
  // The first six fields have fixed places: kind, match, press, text, caption, type. Control
  // settings and the focus follow. A box "Delete" pressing 6 is B, Delete, 6 and three empty
  // fields.
  std::string record(1, step.kind);
  record += kField + step.match + kField + std::to_string(step.press) + kField + step.text + kField + step.caption +
            kField + step.type;
  for (const auto& set : step.sets) record += kField + std::to_string(set.first) + '=' + set.second;
  if (step.focus) record += kField + std::string(1, kFocusMark) + std::to_string(step.focus);
  return record;
}

ScriptStep Decode(const std::string& record) {
  std::vector<std::string> fields = Split(record, kField);
  // A short record is padded, so the six fixed fields can be read without a check.
  fields.resize(std::max<size_t>(fields.size(), 6));
  ScriptStep step;
  step.kind = fields[0].empty() ? 0 : fields[0][0];
  step.match = fields[1];
  step.press = std::atoi(fields[2].c_str());
  step.text = fields[3];
  step.caption = fields[4];
  step.type = fields[5];
  for (size_t i = 6; i < fields.size(); ++i) {
    if (!fields[i].empty() && fields[i][0] == kFocusMark) {
      step.focus = std::atoi(fields[i].c_str() + 1);
      continue;
    }
    // The first equals sign ends the id, so a value may hold more of them: "501=a=b" sets control
    // 501 to "a=b".
    size_t equals = fields[i].find('=');
    step.sets.emplace_back(std::atoi(fields[i].substr(0, equals).c_str()), fields[i].substr(equals + 1));
  }
  return step;
}

bool Fits(const ScriptStep& step, char kind, const std::string& subject) {
  if (step.kind != kind) return false;
  // A dialog must match whole, or a step for "#10" would take dialog "#101". For boxes and loops a
  // part is enough, and an empty match fits any of them.
  return kind == 'D' ? step.match == subject : subject.find(step.match) != std::string::npos;
}

}  // namespace

std::vector<ScriptStep> LoadSteps() {
  std::vector<ScriptStep> steps;
  std::string text = ReadVariable(kStepsVariable);
  // Split would make one empty record of an empty text, and with it a step that fits nothing.
  if (text.empty()) return steps;
  for (const std::string& record : Split(text, kRecord)) steps.push_back(Decode(record));
  return steps;
}

void SaveSteps(const std::vector<ScriptStep>& steps) {
  if (steps.empty()) return ClearSteps();
  std::string text;
  // A record starts with its kind and is never empty, so only the first one finds the text empty
  // and goes without a separator.
  for (const ScriptStep& step : steps) text += (text.empty() ? "" : std::string(1, kRecord)) + Encode(step);
  SetEnvironmentVariableA(kStepsVariable, text.c_str());
}

void ClearSteps() { SetEnvironmentVariableA(kStepsVariable, nullptr); }

bool TakeStep(char kind, const std::string& subject, ScriptStep* step) {
  std::vector<ScriptStep> steps = LoadSteps();
  // Only the front step is looked at. A later one that would fit does not count, which holds the
  // program to the script's order.
  if (steps.empty() || !Fits(steps.front(), kind, subject)) return false;
  *step = steps.front();
  steps.erase(steps.begin());
  // Saved before the caller acts on the step, so a box that opens while a dialog's button is being
  // pressed already finds the following step.
  SaveSteps(steps);
  return true;
}

std::string DescribeSubject(char kind, const std::string& subject) {
  switch (kind) {
    case 'B':
      return "message box \"" + subject + "\"";
    case 'D':
      return "dialog " + subject;
    default:
      return "modal loop \"" + subject + "\"";
  }
}

std::string DescribeStep(const ScriptStep& step) {
  return DescribeSubject(step.kind, step.match) + " pressing " + std::to_string(step.press);
}

// Any value that is not empty switches the mode on.
bool InTestMode() { return !ReadVariable(kModeVariable).empty(); }

void EnterTestMode() { SetEnvironmentVariableA(kModeVariable, "fail"); }

bool InHeadlessMode() { return !ReadVariable(kHeadlessVariable).empty(); }

void AnswerBoxesHeadless() { SetEnvironmentVariableA(kHeadlessVariable, "1"); }

// The builder: each call rewrites the steps in the environment, so a step is live as soon as it is written.

Script::Script() : hadTestMode_(!ReadVariable(kModeVariable).empty()) {
  // Steps still in the environment are dropped. The old mode was read before EnterTestMode sets
  // it, so the destructor knows whether to remove it.
  ClearSteps();
  EnterTestMode();
}

Script::~Script() {
  ClearSteps();
  if (!hadTestMode_) SetEnvironmentVariableA(kModeVariable, nullptr);
}

Script::Step Script::Add(char kind, const std::string& match) {
  std::vector<ScriptStep> steps = LoadSteps();
  ScriptStep step;
  step.kind = kind;
  step.match = match;
  steps.push_back(step);
  SaveSteps(steps);
  // The index counts from the current front of the list. Taking a step shifts the others down, so
  // a step must be completed before any step is taken.
  return Step(this, steps.size() - 1);
}

Script::Step Script::Box(const std::string& textPart) { return Add('B', textPart); }
// The same "#101" form that the dialog driver makes of an integer template id.
Script::Step Script::Dialog(int templateId) { return Add('D', "#" + std::to_string(templateId)); }
Script::Step Script::Dialog(const std::string& templateName) { return Add('D', templateName); }
Script::Step Script::Loop(const std::string& whatPart) { return Add('L', whatPart); }

std::string Script::Remaining() const {
  std::string lines;
  for (const ScriptStep& step : LoadSteps()) lines += DescribeStep(step) + "\n";
  return lines;
}

namespace {
// Rewrites one step in the environment; an index past the end changes nothing.
template <typename Change>
void ChangeStep(size_t index, Change change) {
  std::vector<ScriptStep> steps = LoadSteps();
  if (index < steps.size()) change(steps[index]);
  SaveSteps(steps);
}
}  // namespace

Script::Step& Script::Step::Set(int controlId, const std::string& value) {
  // Settings add up and are applied in the order of the calls, while a repeated Press, Focus,
  // Caption or Type replaces the earlier value.
  ChangeStep(index_, [&](ScriptStep& step) { step.sets.emplace_back(controlId, value); });
  return *this;
}

Script::Step& Script::Step::Focus(int controlId) {
  ChangeStep(index_, [&](ScriptStep& step) { step.focus = controlId; });
  return *this;
}

Script::Step& Script::Step::Press(int button) {
  ChangeStep(index_, [&](ScriptStep& step) { step.press = button; });
  return *this;
}

Script::Step& Script::Step::Caption(const std::string& captionPart) {
  ChangeStep(index_, [&](ScriptStep& step) { step.caption = captionPart; });
  return *this;
}

Script::Step& Script::Step::Type(unsigned type) {
  // MB_OK is stored as "0", not as an empty string, so Type(MB_OK) does demand a plain box.
  ChangeStep(index_, [&](ScriptStep& step) { step.type = std::to_string(type); });
  return *this;
}

Script::Step& Script::Step::Answer(int button, const std::string& text) {
  ChangeStep(index_, [&](ScriptStep& step) {
    step.press = button;
    step.text = text;
  });
  return *this;
}

}  // namespace modal
