// What the signature and form windows share: the name of a new file asked of the user, the file written
// whole under a temporary name before it takes the old one's place, the lines of the view as the edit
// control shows them, and the show state all message windows keep in [Settings] ShowCmd.
#pragma once

#include <string>
#include <vector>

#include "framework.h"

// The path of a new file MailDirectory + NAME + extension, asked with the name entry dialog at 3 pixels inside
// the window's corner until the name and path pass their checks; false when the user cancels the dialog or
// refuses to replace an existing file.
bool AskNewFilePath(CWnd* window, long helpContext, UINT moduleId, const char* extension, CString& path);

// Writes the bytes beside the path and renames them into place; false (the old file untouched) on failure.
bool ReplaceFileWith(const char* path, const std::string& bytes);

// Each line of the edit control as it shows them.
std::vector<std::string> EditLines(CEdit& edit);
// The control holds one empty line.
bool EditIsEmpty(CEdit& edit);

// One show state for a class of windows: 1 normal, 3 maximised.
struct SharedShowState {
  int current = SW_SHOWNORMAL;
  int saved = SW_SHOWNORMAL;
  void Load();
  void Save();
  int ShowCommand(int cmdShow) const { return cmdShow == -1 ? current : cmdShow; }
  // A restore or maximise of a visible window.
  void Follow(CWnd* window, UINT sizeType);
};
