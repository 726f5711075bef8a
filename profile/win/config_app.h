// The applet's application object: its program directory, its help file and its message boxes.
#pragma once

#include <string>

#include "framework.h"

class CConfigApp final : public CWinApp {
 public:
  // The program directory (the applet's folder, in upper case) and CORVAN.HLP in it.
  BOOL InitInstance() override;

  const std::string& ProgramDirectory() const { return programDirectory_; }
  std::string ProgramFile(const char* name) const;

 private:
  std::string programDirectory_;
  std::string helpPath_;
};

CConfigApp& TheConfigApp();

// A text of the applet's string table.
CString AppletText(UINT id);

// A message box with the applet's caption (string 2) unless another is given; null owner: no owner.
int AppletBox(CWnd* owner, const std::string& text, UINT type, const char* caption = nullptr);
