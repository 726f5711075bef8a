// The script's steps, kept as text in the process environment so that every module and child process of a
// test shares them. One step a record; fields apart by unit separators.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace modal {

struct ScriptStep {
  char kind = 0;        // 'B' message box, 'D' dialog, 'L' own modal loop
  std::string match;    // part of the box's text, the dialog's template ("#101" or a name), part of the loop's name
  int press = 0;        // the button pressed; 0 until the script says
  std::string text;     // the answer of a loop
  std::string caption;  // a box: part of the caption it must have (empty: any)
  std::string type;     // a box: the type it must have, as a number (empty: any)
  std::vector<std::pair<int, std::string>> sets;  // control id, value: set in a dialog before the press
  int focus = 0;                                  // the control that gets the focus before the press
};

std::vector<ScriptStep> LoadSteps();
void SaveSteps(const std::vector<ScriptStep>& steps);
void ClearSteps();

// Takes the first step if it is of `kind` and fits `subject`; false leaves the steps as they are.
bool TakeStep(char kind, const std::string& subject, ScriptStep* step);

std::string DescribeStep(const ScriptStep& step);
std::string DescribeSubject(char kind, const std::string& subject);

}  // namespace modal
