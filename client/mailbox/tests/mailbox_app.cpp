/*
 * Builds the application object from the mailbox parts or a caller's own, and sets AppDirectory to
 * the test's folder once the base has made the main window.
 */
#include "mailbox_app.h"

#include "client_state.h"
#include "mailbox_parts.h"
#include "main_window.h"

namespace {

ClientParts MailboxParts() {
  ClientParts parts;
  AddMailboxParts(parts);
  return parts;
}

}  // namespace

CMailboxApp::CMailboxApp() : CMailApp(MailboxParts()) {}

CMailboxApp::CMailboxApp(ClientParts parts) : CMailApp(std::move(parts)) {}

CMainWindow* CMailboxApp::NewMainWindow() {
  CMainWindow* window = CMailApp::NewMainWindow();
  AppDirectory = programFolder.c_str();
  return window;
}

void CMailboxApp::WinHelp(DWORD_PTR data, UINT command) {
  // Command 1 with data 785 is kept as "1:785" and a line end.
  helpCalls += std::to_string(command) + ":" + std::to_string(data) + "\n";
}
