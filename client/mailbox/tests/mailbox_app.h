// The client's application object with the mailbox family, for the test and benchmark programs: the main window
// takes MAPI.DLL from a program folder of the program's own instead of its own folder.
#pragma once

#include <string>

#include "mail_app.h"

class CMailboxApp : public CMailApp {
 public:
  CMailboxApp();
  std::string programFolder;  // ends with '\'

 protected:
  CMainWindow* NewMainWindow() override;
};
