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

CMainWindow* CMailboxApp::NewMainWindow() {
  CMainWindow* window = CMailApp::NewMainWindow();
  AppDirectory = programFolder.c_str();
  return window;
}
