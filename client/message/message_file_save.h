// What the signature and form windows share: the name of a new file asked of the user, the file written
// whole under a temporary name before it takes the old one's place, the lines of the view as the edit
// control shows them, the OK and Cancel buttons of the band above the view, and the show state all message
// windows keep in [Settings] ShowCmd.
#pragma once

#include <string>
#include <vector>

#include "framework.h"
#include "message_frame.h"

// An OK or Cancel button of a signature or form window: Tab and Shift+Tab move the window's focus, Enter
// gives the button's command.
class CBandButton : public CButton {
 public:
  void OnChar(UINT ch, UINT repeat, UINT flags);
  int id_ = 0;
  DECLARE_MESSAGE_MAP()
};

// Creates OK (id okId, its left edge at x) and Cancel (okId + 1) in the band.
void CreateBandButtons(CMessageFrame* frame, CBandButton& ok, CBandButton& cancel, int x, int okId);
// The next id of a focus cycle from `first` to `last` (the view), wrapping at both ends.
int NextFocusId(int current, int direction, int first, int last);

// The window's text view, placed below its band.
CEditView* PaneView(const CWnd* frame);
void PlaceViewBelowBand(CWnd* frame, int band);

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
