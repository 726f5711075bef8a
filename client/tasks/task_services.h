// What the task editor takes from the option and chooser dialogs: the name entry, the 8.3 name check, the
// path test and the folder chooser. Whoever opens the editor fills them in; without one, what needs it does
// nothing (a name that cannot be checked is never used).
#pragma once

#include "framework.h"

struct TaskDialogServices {
  // The name entry dialog with a title and a label text (0: the template's): false on Cancel.
  bool (*enterText)(CWnd* parent, UINT titleId, UINT labelId, CString& text) = nullptr;
  // The 8.3 name check without extension and without its own boxes: 0, or the refusal's text id.
  UINT (*validateFileName)(CString& name) = nullptr;
  // The path test: 0 for an ordinary existing file or a name that can be created.
  int (*testPath)(const char* path) = nullptr;
  // The folder chooser: the chosen folder's name, false on Cancel.
  bool (*chooseFolder)(CWnd* parent, CString& folder) = nullptr;
};

extern TaskDialogServices TaskServices;
