// The client's application object with the mailbox family, for the test and benchmark programs: the main window
// takes MAPI.DLL from a program folder of the program's own instead of its own folder.
#pragma once

#include <string>

#include "mail_app.h"

class CMailboxApp : public CMailApp {
 public:
  CMailboxApp();
  explicit CMailboxApp(ClientParts parts);
  std::string programFolder;  // ends with '\'
  std::string helpCalls;      // "command:data" of each help call, one a line, in place of WinHelp's window
  void WinHelp(DWORD_PTR data, UINT command) override;

 protected:
  CMainWindow* NewMainWindow() override;
};
